/*
 * Sets up the application folders, then prints each available pileup that the score history file
 * yields, one per line, in the order the sorted, de-duplicated name list keeps them.
 */
#include "cli_commands.h"

#include "app/app_folders.h"
#include "common/name_list.h"
#include "scoring/score_history.h"

namespace {

int runSync(TCliContext &context, const TCliArgs &)
{
    QString error;
    // If setting up the folders fails, its error is printed and no listing is attempted.
    if (!SetUpFolders(context.folders, &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    TNameList available = TNameList::sortedUnique();
    ListAvailablePileups(context.folders.scoreHistoryFile, available);
    for (const QString &pileup : available.lines())
        context.out << pileup << '\n';
    return CliOk;
}

} // namespace

TCliCommand syncCommand()
{
    return {
        QStringLiteral("sync"),
        QStringLiteral("Set up the data folder, merge the score history, and list the pileups that can be started."),
        QString(),
        {},
        {},
        runSync,
    };
}
