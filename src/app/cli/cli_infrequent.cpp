/*
 * Implements the infrequent command, which prints the pileup ChooseInfrequentPileup picks from the
 * store and score history, using the context's clock so that --now fixes the moment of the choice.
 */
#include "cli_support.h"

#include "common/name_list.h"
#include "scoring/practice_history.h"

namespace {

const QString Name = QStringLiteral("infrequent");

int runInfrequent(TCliContext &context, const TCliArgs &)
{
    // A sorted, unique name list is handed to the choice, and this command prints only the chosen
    // name.
    TNameList available = TNameList::sortedUnique();
    const TResult<QString> pileup =
        ChooseInfrequentPileup(cliStore(context), context.folders.scoreHistoryFile, available, context.clock);
    if (!ShowIfProblem(context.messages, pileup))
        return CliFailure;
    context.out << *pileup << '\n';
    return CliOk;
}

} // namespace

TCliCommand infrequentCommand()
{
    return {
        Name,
        QStringLiteral("Print the pileup that \"Start an Infrequently Used Pileup\" would load."),
        QString(),
        {},
        {},
        runInfrequent,
    };
}
