#pragma once

#include "app/cli/cli_command.h"

#include <QList>

// The commands of quorvex-cli, each defined in its own file.
TCliCommand clearLogsCommand();
TCliCommand historyCommand();
TCliCommand importCommand();
TCliCommand infrequentCommand();
TCliCommand makePileupCommand();
TCliCommand onSiteSummaryCommand();
TCliCommand practiceHistoryCommand();
TCliCommand raceCommand();
TCliCommand reviewCommand();
TCliCommand scoreLogCommand();
TCliCommand scoreboardCommand();
TCliCommand segmentsCommand();
TCliCommand showReportCommand();
TCliCommand syncCommand();
TCliCommand timedScoreCommand();
TCliCommand winnerCommand();
TCliCommand writeReportsCommand();

// Every command, in the order the help lists them.
const QList<TCliCommand> &cliCommands();

// The command of that name, or nullptr.
const TCliCommand *findCliCommand(const QString &name);
