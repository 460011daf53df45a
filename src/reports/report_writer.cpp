/*
 * Prepares the candidate list for report writing and writes each run's CSV report, a header block
 * followed by one line per valid call. LoadReportCandidates joins the on-site scores from the
 * score history with the ranked runs of the pileup. The detail lines always come from
 * TReportCalls::DetailLines, fed with a log's whole text, whether that text is read from a file or
 * joined from lines. WriteReports reads the valid-calls file once, lists the logs and reports
 * folders once, and then names and writes each ticked run's report the same way ReportFilePath
 * does.
 */
#include "report_writer.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "reports/pileup_call.h"
#include "scoring/score_history.h"
#include "store/pileup_store.h"

QString ReportFilePath(const TPileupStore &store, const TPileupName &pileup, const QString &runName)
{
    return childPath(store.reportsFolder(pileup), QStringLiteral("RP_") + runName + QStringLiteral(".csv"));
}

QList<TCheckItem> ReportCheckItems()
{
    return {{QStringLiteral("Check all"), TCheckRule::CheckAll},
            {QStringLiteral("Uncheck all"), TCheckRule::UncheckAll},
            {QStringLiteral("Check only the best score"), TCheckRule::CheckOnlyBest}};
}

// The candidates are reset first, so a refusal or a failure leaves the caller an empty set with no
// pileup.
TStatus LoadReportCandidates(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                             TReportCandidates *candidates)
{
    *candidates = TReportCandidates();
    // The score-history row is looked up before any log is scored, so a pileup without a row is
    // refused without the cost of ranking.
    const TOnSiteScores onSite = FindOnSiteScores(scoreHistoryFile, pileup.text());
    if (!onSite.found)
        return TProblem::error(NoReportPileupText);
    TPlayerScoreList scores;
    const TStatus ranked = RankPileupScores(store, pileup, scores);
    if (!ranked)
        return ranked;
    candidates->caption = QStringLiteral("Preparing reports for the ") + pileup.text() + QStringLiteral(" pileup");
    candidates->pileup = pileup;
    candidates->topOnSiteScore = onSite.top;
    candidates->averageOnSiteScore = onSite.average;
    candidates->runs = BuildRankedRuns(scores, onSite.top, onSite.average);
    // Returns the ranking's own status rather than a fresh one, so whatever it carries besides
    // success reaches the caller.
    return ranked;
}

QStringList BuildReportHeader(const TRankedRun &run, const QString &pileup)
{
    // The last line titles the two columns of the detail lines that follow the header.
    return {QStringLiteral("Report for Player: ") + run.player,
            QStringLiteral("Time stamp: ") + run.timeStamp,
            QStringLiteral("Playing pileup: ") + pileup,
            QStringLiteral("Logging method: ") + run.logType(),
            QStringLiteral("Player score:") + QString::number(run.score),
            QStringLiteral("Top on-site score:") + QString::number(run.topOnSiteScore),
            QStringLiteral("Avg on-site score:") + QString::number(run.averageOnSiteScore),
            QStringLiteral(" "),
            QStringLiteral("Details"),
            QStringLiteral("Valid Calls,IsInPlayerLog")};
}

bool BuildReportDetails(const QString &logPath, const QString &validCallsPath, QStringList *lines, QString *error)
{
    // Cleared first, so a failed read of either file leaves no stale lines behind.
    lines->clear();
    TTextFile validCalls;
    return readTextFile(validCallsPath, &validCalls, error)
           && BuildReportDetails(logPath, TReportCalls(validCalls.lines), lines, error);
}

bool BuildReportDetails(const QString &logPath, const TReportCalls &validCalls, QStringList *lines, QString *error)
{
    lines->clear();
    QString log;
    // The log is taken as one text; DetailLines looks each valid call up in it.
    if (!readText(logPath, &log, error))
        return false;
    *lines = validCalls.DetailLines(log);
    return true;
}

QStringList ReportDetailLines(const QStringList &validCallsLines, const QStringList &logLines)
{
    // The log lines are joined back into one text, so matching works as it does for a log read
    // from disk.
    return TReportCalls(validCallsLines).DetailLines(joinTextLines(logLines));
}

TStatus WriteReports(const TPileupStore &store, const TPileupName &pileup, const QList<TRankedRun> &ticked,
                     QStringList *written)
{
    if (written)
        written->clear();
    // With nothing ticked, no folder is touched and a missing valid-calls file is not an error.
    if (ticked.isEmpty())
        return TStatus::done();
    const TResult<QString> validCallsFile = RequireValidCallsFile(store.wavesAndChecksFolder(pileup));
    // The warnings gathered while finding the file stay with the failure.
    if (!validCallsFile)
        return WithWarningsOf(validCallsFile, TStatus(validCallsFile.problem()));
    TStatus status;
    status.addWarnings(validCallsFile.warnings());
    QString error;
    // A pileup folder that lost its Reports folder gets it back rather than failing every report.
    if (!createFolder(store.reportsFolder(pileup), &error))
        return WithWarningsOf(status, TStatus(TProblem::error(error)));
    TTextFile validCallsText;
    if (!readTextFile(*validCallsFile, &validCallsText, &error))
        return WithWarningsOf(status, TStatus(TProblem::error(error)));
    const TReportCalls validCalls(validCallsText.lines);
    // Each folder is listed once at most, not once for every report whose
    // name is not there yet: that made writing n reports take n² time.
    TFolderEntries logs(store.logsFolder(pileup));
    TFolderEntries reports(store.reportsFolder(pileup));
    // The first run found busy becomes the error returned at the end, and any later ones become
    // warnings; the loop goes on either way, so the other runs still get their reports.
    std::optional<TProblem> refused;
    for (const TRankedRun &run : ticked) {
        // The runs were listed before; meanwhile a station may have started
        // one again under its name, or cleared one (then there is nothing to
        // report on, and that is no failure).
        if (const QString busy = store.RunInProgressProblem(pileup, run.runName()); !busy.isEmpty()) {
            if (refused)
                status.addWarning(TProblem::error(busy));
            else
                refused = TProblem::error(busy);
            continue;
        }
        const QString logPath = logs.childPath(run.runName() + QStringLiteral(".log"));
        const QString reportName = QStringLiteral("RP_") + run.runName() + QStringLiteral(".csv");
        const QString reportPath = reports.childPath(reportName);
        QString log;
        // A log that has gone since the runs were listed means the run was cleared, so it is
        // skipped without an error.
        const TReadOutcome read = readTextUnlessGone(logPath, &log, &error);
        if (read == TReadOutcome::Gone)
            continue;
        if (read == TReadOutcome::Failed)
            return WithWarningsOf(status, TStatus(TProblem::error(error)));
        const QStringList details = validCalls.DetailLines(log);
        // The header and details are written as one UTF-8 file that replaces any earlier report of
        // the run.
        if (!writeTextFileAsSpelt(reportPath, BuildReportHeader(run, pileup.text()) + details, TextEncoding::Utf8,
                                  &error))
            return WithWarningsOf(status, TStatus(TProblem::error(error)));
        // Recording the new file in the listing taken before the loop keeps later lookups in step
        // with the folder without listing it again.
        reports.added(fileNameOf(reportPath));
        if (written)
            written->append(reportPath);
    }
    // If a run was refused, that refusal is returned together with every warning collected;
    // otherwise the collected status is returned.
    return refused ? WithWarningsOf(status, TStatus(*refused)) : status;
}
