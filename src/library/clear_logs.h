#pragma once

#include "common/result.h"
#include "store/pileup_name.h"
#include "scoring/ranked_runs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TPileupStore;

inline const QString NoCheckedLogsText = QStringLiteral("There are no checked logs");

// The state of the clear-logs dialog for one pileup: its ranked runs and a
// check mark per run.
struct TClearLogs
{
    QString caption; // "Clearing logs for the " + pileup + " pileup"
    std::optional<TPileupName> pileup;
    QList<TRankedRun> runs;
    QList<bool> checks;
    TCheckRule checkRule = TCheckRule::UncheckAll; // the radio item selected on opening

    int checkedCount() const { return static_cast<int>(checks.count(true)); }
    void applyCheckRule(TCheckRule rule);
};

// The radio items of the dialog, in their order.
QList<TCheckItem> ClearCheckItems();

// Ranks the runs of the pileup with the on-site scores of its last
// score-history row (0 and 0 without one); every run starts unchecked. Fails
// with the reason when the logs cannot be scored.
TStatus OpenClearLogs(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                      TClearLogs *dialog);

// The files of a run on this machine: its timed-score file, its report, for a
// paper run its paper log, and last its log. They need not exist. The log
// goes last because it is what lists the run: a clear cut short (the program
// killed) leaves the run listed while any of its files remain, so that
// clearing it again finishes the job.
QStringList RunFiles(const TPileupStore &store, const TPileupName &pileup, const TRankedRun &run);

// Deletes the existing files of every checked run and drops those runs from
// the dialog; unchecked runs stay as they were. Files that do not exist are
// passed over. Without a checked run nothing happens, and the one problem is
// the notice NoCheckedLogsText. A run whose log is not found, or one of whose
// files exists but cannot be deleted, gives a problem and stays in the list,
// checked. Gives the problems met, none when every checked run went;
// `removed` gets every file deleted.
QList<TProblem> RemoveCheckedLogs(const TPileupStore &store, TClearLogs &dialog, QStringList *removed = nullptr);
