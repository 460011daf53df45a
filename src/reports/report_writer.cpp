#include "report_writer.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "store/pileup_store.h"
#include "reports/pileup_call.h"
#include "scoring/score_history.h"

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

TStatus LoadReportCandidates(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                             TReportCandidates *candidates)
{
    *candidates = TReportCandidates();
    const TOnSiteScores onSite = FindOnSiteScores(scoreHistoryFile, pileup.text());
    if (!onSite.found)
        return TProblem::error(NoReportPileupText);
    TPlayerScoreList scores;
    if (const TStatus ranked = RankPileupScores(store, pileup, scores); !ranked)
        return ranked;
    candidates->caption = QStringLiteral("Preparing reports for the ") + pileup.text() + QStringLiteral(" pileup");
    candidates->pileup = pileup;
    candidates->topOnSiteScore = onSite.top;
    candidates->averageOnSiteScore = onSite.average;
    candidates->runs = BuildRankedRuns(scores, onSite.top, onSite.average);
    return TStatus::done();
}

QStringList BuildReportHeader(const TRankedRun &run, const QString &pileup)
{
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
    lines->clear();
    TTextFile validCalls;
    TTextFile log;
    if (!readTextFile(validCallsPath, &validCalls, error) || !readTextFile(logPath, &log, error))
        return false;
    TPileupCallList calls;
    for (const QString &line : std::as_const(validCalls.lines)) {
        auto *call = new TPileupCall(line);
        call->MarkInLog(log.lines);
        calls.add(call);
    }
    calls.sort(CompareReportCalls);
    for (const TPileupCall *call : calls)
        lines->append(call->FormatReportLine());
    return true;
}

TStatus WriteReports(const TPileupStore &store, const TPileupName &pileup, const QList<TRankedRun> &ticked,
                     QStringList *written)
{
    if (written)
        written->clear();
    if (ticked.isEmpty())
        return TStatus::done();
    const QString validCallsFile = FindValidCallsFile(store.wavesAndChecksFolder(pileup));
    if (validCallsFile.isEmpty())
        return TProblem::error(ValidCallsMissingText);
    QString error;
    // A pileup folder that lost its Reports folder gets it back rather than failing every report.
    if (!createFolder(store.reportsFolder(pileup), &error))
        return TProblem::error(error);
    for (const TRankedRun &run : ticked) {
        const QString logPath = childPath(store.logsFolder(pileup), run.runName() + QStringLiteral(".log"));
        const QString reportPath = ReportFilePath(store, pileup, run.runName());
        QStringList details;
        if (!BuildReportDetails(logPath, validCallsFile, &details, &error)
            || !writeTextFile(reportPath, BuildReportHeader(run, pileup.text()) + details, TextEncoding::Utf8, &error))
            return TProblem::error(error);
        if (written)
            written->append(reportPath);
    }
    return TStatus::done();
}
