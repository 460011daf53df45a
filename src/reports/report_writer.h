#pragma once

#include "common/result.h"
#include "reports/pileup_call.h"
#include "store/pileup_name.h"
#include "scoring/ranked_runs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TPileupStore;

inline const QString NoReportPileupText = QStringLiteral("No pileup found to report on - Please select one");

// A run's report: "RP_" + run name + ".csv" in the pileup's Reports folder.
QString ReportFilePath(const TPileupStore &store, const TPileupName &pileup, const QString &runName);

// What the preparing window lists for one pileup.
struct TReportCandidates
{
    QString caption; // "Preparing reports for the " + pileup + " pileup"
    std::optional<TPileupName> pileup;
    quint32 topOnSiteScore = 0;
    quint32 averageOnSiteScore = 0;
    QList<TRankedRun> runs;                     // ranked, best first
    TCheckRule checkRule = TCheckRule::UncheckAll; // the radio item selected on opening
};

// The radio items of the preparing window, in their order.
QList<TCheckItem> ReportCheckItems();

// The runs of a pileup that reports can be written for, with the on-site
// scores of the pileup's last score-history row. A pileup without a row (or
// no score history at all) is refused with NoReportPileupText; logs that
// cannot be scored fail with the reason.
TStatus LoadReportCandidates(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                             TReportCandidates *candidates);

// The ten header lines of a run's report.
QStringList BuildReportHeader(const TRankedRun &run, const QString &pileup);

// One line per line of the valid-calls file (duplicates and empty lines
// included), the call followed by ",YES" when the log holds it and ",NO"
// otherwise; logged calls first, each group by call.
bool BuildReportDetails(const QString &logPath, const QString &validCallsPath, QStringList *lines,
                        QString *error = nullptr);
// The same with the valid calls prepared already.
bool BuildReportDetails(const QString &logPath, const TReportCalls &validCalls, QStringList *lines,
                        QString *error = nullptr);
// The same from the lines of the two files.
QStringList ReportDetailLines(const QStringList &validCallsLines, const QStringList &logLines);

// Writes the report of every run of `ticked`, in order, replacing earlier
// reports of the same runs; `written` gets each report's path. Stops at the
// first failure, with its reason; the reports written before it stay.
// A run whose log went meanwhile (cleared at another station) is passed
// over; one going on again at some station is refused with its reason, and
// the others are written.
TStatus WriteReports(const TPileupStore &store, const TPileupName &pileup, const QList<TRankedRun> &ticked,
                     QStringList *written = nullptr);
