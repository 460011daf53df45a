#pragma once

#include "app/cli/cli_command.h"
#include "app/cli/cli_commands.h"
#include "common/result.h"
#include "store/pileup_store.h"
#include "scoring/ranked_runs.h"

#include <QStringList>

#include <optional>

// Helpers the commands of quorvex-cli share.

// The store of the folders the command runs on.
TPileupStore cliStore(const TCliContext &context);

// The PILEUP argument most commands take.
TCliArgument cliPileupArgument();

// The pileup name as given, when the store can use it; otherwise nothing,
// after saying why on standard error (with the define dialog's message).
std::optional<TPileupName> cliPileupName(TCliContext &context, const QString &text);

// The same, for a pileup that has a folder on either side of the store;
// otherwise nothing, after saying that there is no such pileup.
std::optional<TPileupName> cliKnownPileup(TCliContext &context, const TPileupStore &store, const QString &text);

// The "--sort N" option of a table with `columnCount` columns.
QCommandLineOption cliSortOption(int columnCount);

// The column "--sort N" asks for (0 when absent), or nothing after a usage
// error was printed.
std::optional<int> cliSortColumn(TCliContext &context, const TCliArgs &args, const QString &command, int columnCount);

// Says on standard error that there is no such pileup, or no such run of it.
void cliSayNoPileup(TCliContext &context, const QString &pileup);
void cliSayNoRun(TCliContext &context, const QString &runName, const QString &pileup);

// False after saying which of the named runs is going on at some station
// (and cannot be cleared or reported on yet).
bool cliRefuseRunsInProgress(TCliContext &context, const TPileupStore &store, const TPileupName &pileup,
                             const QStringList &runNames);

// Sets the mark of every run named (letter case ignored); false after saying
// which name matches no run of the pileup.
bool cliCheckNamedRuns(TCliContext &context, const QList<TRankedRun> &runs, const QString &pileup,
                       const QStringList &runNames, QList<bool> *marks);

// Prints each text as a line.
void cliPrintLines(TCliContext &context, const QStringList &lines);

// Prints the cells joined by commas, as one line.
void cliPrintRow(TCliContext &context, const QStringList &cells);
