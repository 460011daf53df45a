/*
 * Holds the single table of commands, built on first use, and looks a command up by its exact
 * name.
 */
#include "cli_commands.h"

const QList<TCliCommand> &cliCommands()
{
    // A function-local static keeps the list alive for the program's life, so findCliCommand can
    // hand out pointers into it; the help lists the commands in this order.
    static const QList<TCliCommand> commands = {
        syncCommand(),
        scoreLogCommand(),
        scoreboardCommand(),
        winnerCommand(),
        historyCommand(),
        practiceHistoryCommand(),
        infrequentCommand(),
        writeReportsCommand(),
        showReportCommand(),
        clearLogsCommand(),
        timedScoreCommand(),
        segmentsCommand(),
        raceCommand(),
        reviewCommand(),
        onSiteSummaryCommand(),
        importCommand(),
        makePileupCommand(),
    };
    return commands;
}

const TCliCommand *findCliCommand(const QString &name)
{
    // A linear search; if two entries share a name, the first one wins.
    for (const TCliCommand &command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}
