#pragma once

#include "app/cli/cli_command.h"
#include "library/pileup_store.h"
#include "scoring/ranked_runs.h"

#include <QStringList>

#include <optional>

// Helpers the commands of quorvex-cli share.

// The store of the folders the command runs on.
TPileupStore cliStore(const TCliContext &context);

// True when the pileup has a folder on either side; otherwise says so on
// standard error.
bool cliPileupExists(TCliContext &context, const TPileupStore &store, const QString &pileup);

// Takes "--sort N" (0 when absent). Gives the column, or nothing after a usage
// error was printed (`exitCode` then holds its code).
std::optional<int> cliSortColumn(TCliContext &context, TCliArgs &args, const QString &command, int columnCount,
                                 int *exitCode);

// Takes the positional arguments; nothing after a usage error was printed
// (an unknown option, or a count outside min..max).
std::optional<QStringList> cliPositional(TCliContext &context, TCliArgs &args, const QString &command, int min,
                                         int max);

// Sets the mark of every run named (letter case ignored); false after saying
// which name matches no run of the pileup.
bool cliCheckNamedRuns(TCliContext &context, const QList<TRankedRun> &runs, const QString &pileup,
                       const QStringList &runNames, QList<bool> *marks);

// Prints each text as a line.
void cliPrintLines(TCliContext &context, const QStringList &lines);

// Prints the cells joined by commas, as one line.
void cliPrintRow(TCliContext &context, const QStringList &cells);
