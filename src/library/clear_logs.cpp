#include "clear_logs.h"

#include "common/file_system.h"
#include "store/pileup_store.h"

#include <QDir>

namespace {

// Deletes the run's existing files (RunFiles: the log last); false when one
// of them stays. The run was listed from its log, so a log that is not there
// means the run's files carry another name (or went meanwhile): nothing is
// deleted and the run is not reported as removed.
bool removeRunFiles(const TPileupStore &store, const TPileupName &pileup, const TRankedRun &run,
                    QList<TProblem> &problems, QStringList *removed)
{
    // The board was read before; a station may have started the run since
    // (its name reserved again after a clear).
    if (const QString busy = store.RunInProgressProblem(pileup, run.runName()); !busy.isEmpty()) {
        problems.append(TProblem::error(busy));
        return false;
    }
    const QStringList files = RunFiles(store, pileup, run);
    if (!fileExists(files.last())) {
        problems.append(TProblem::error(
            QStringLiteral("The log of run \"%1\" was not found; the run was not removed").arg(run.runName())));
        return false;
    }
    bool allGone = true;
    for (const QString &file : files) {
        if (!fileExists(file))
            continue;
        if (removeFile(file)) {
            if (removed)
                removed->append(file);
            continue;
        }
        problems.append(
            TProblem::error(QStringLiteral("Cannot delete file \"%1\"").arg(QDir::toNativeSeparators(file))));
        allGone = false;
    }
    return allGone;
}

} // namespace

void TClearLogs::applyCheckRule(TCheckRule rule)
{
    checkRule = rule;
    checks = CheckMarks(rule, static_cast<int>(runs.size()));
}

QList<TCheckItem> ClearCheckItems()
{
    return {{QStringLiteral("Check all"), TCheckRule::CheckAll},
            {QStringLiteral("Uncheck all"), TCheckRule::UncheckAll},
            {QStringLiteral("Check all but the best score"), TCheckRule::CheckAllButBest}};
}

TStatus OpenClearLogs(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                      TClearLogs *dialog)
{
    *dialog = TClearLogs();
    dialog->caption = QStringLiteral("Clearing logs for the ") + pileup.text() + QStringLiteral(" pileup");
    dialog->pileup = pileup;
    const TStatus loaded = LoadRankedRuns(store, scoreHistoryFile, pileup, &dialog->runs);
    if (!loaded)
        return loaded;
    dialog->applyCheckRule(TCheckRule::UncheckAll);
    return loaded;
}

QStringList RunFiles(const TPileupStore &store, const TPileupName &pileup, const TRankedRun &run)
{
    const QString name = run.runName();
    QStringList files = {
        childPath(store.timedScoresFolder(pileup), QStringLiteral("TS_") + name + QStringLiteral(".txt")),
        childPath(store.reportsFolder(pileup), QStringLiteral("RP_") + name + QStringLiteral(".csv")),
    };
    if (!run.isComputerLog)
        files.append(childPath(store.paperLogsFolder(pileup), name + QStringLiteral(".log")));
    files.append(childPath(store.logsFolder(pileup), name + QStringLiteral(".log")));
    return files;
}

QList<TProblem> RemoveCheckedLogs(const TPileupStore &store, TClearLogs &dialog, QStringList *removed)
{
    if (removed)
        removed->clear();
    if (dialog.checkedCount() == 0)
        return {TProblem::notice(NoCheckedLogsText)};
    QList<TRankedRun> keptRuns;
    QList<bool> keptChecks;
    QList<TProblem> problems;
    for (qsizetype i = 0; i < dialog.runs.size(); ++i) {
        const bool checked = dialog.checks.value(i);
        const TRankedRun &run = dialog.runs.at(i);
        if (checked && dialog.pileup && removeRunFiles(store, *dialog.pileup, run, problems, removed))
            continue;
        keptRuns.append(dialog.runs.at(i));
        keptChecks.append(checked);
    }
    dialog.runs = keptRuns;
    dialog.checks = keptChecks;
    return problems;
}
