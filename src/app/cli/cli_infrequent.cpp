#include "cli_support.h"

#include "common/name_list.h"
#include "scoring/practice_history.h"

namespace {

const QString Name = QStringLiteral("infrequent");

int runInfrequent(TCliContext &context, TCliArgs &args)
{
    if (!cliPositional(context, args, Name, 0, 0))
        return CliUsage;
    TNameList available = TNameList::sortedUnique();
    const std::optional<QString> pileup = ChooseInfrequentPileup(
        cliStore(context), context.folders.scoreHistoryFile, available, context.clock, context.messages);
    if (!pileup)
        return CliFailure;
    context.out << *pileup << '\n';
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QString(),
    QStringLiteral("Print the pileup that \"Start an Infrequently Used Pileup\" would load."),
    runInfrequent,
});

} // namespace
