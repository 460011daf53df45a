#pragma once

#include "common/result.h"
#include "store/pileup_name.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TPileupStore;

// The report names of a pileup (player + "_" + time stamp, letter case as
// stored) from the report files ("RP_*.csv", IsReportFileName) of its Reports
// folder, in listing order. A file whose name does not carry a player and a
// time stamp is no report.
void ListReportNames(const TPileupStore &store, const TPileupName &pileup, QStringList *names);

// The header values of a report, as written after each key's colon (so the
// blank that follows the colon is kept).
struct TReportHeader
{
    QString player;
    QString timeStamp;
    QString loggingMethod;
    QString playerScore;
    QString topScore;
    QString avgScore;
};

// The header values found in a report's lines.
TReportHeader ParseReportHeader(const QStringList &lines);

// Reads the header lines of a report. A report that has vanished gives empty
// values; one that cannot be read gives false and the reason.
bool ReadReportHeader(const QString &reportFile, TReportHeader *header, QString *error = nullptr);

// The header grid of the viewer: two rows of three cells.
QList<QStringList> ReportHeaderGrid(const TReportHeader &header);

// One call line of a report.
struct TReportEntry
{
    QString call;
    bool inLog = false;
};

struct TReportDetails
{
    QList<TReportEntry> entries; // in file order
    QStringList callsInLog() const;
    QStringList callsNotInLog() const;
};

// The call lines of a report's lines (as ReadReportDetails reads them).
TReportDetails ParseReportDetails(const QStringList &lines);

// Reads the call lines that follow the "Details" line; the column header line
// and empty lines are skipped, and so is a line without a call before its
// first comma. A call is in the log when the field after it is "Yes" in any
// letter case. A vanished report gives no calls.
bool ReadReportDetails(const QString &reportFile, TReportDetails *details, QString *error = nullptr);

// "12 calls in log", "18 calls not in log".
QString CallsInLogText(int count);
QString CallsNotInLogText(int count);

// Everything the viewer shows of one report.
struct TReportView
{
    QList<QStringList> headerGrid; // ReportHeaderGrid
    QStringList callsInLog;
    QStringList callsNotInLog;
    QString callsInLogText;    // CallsInLogText
    QString callsNotInLogText; // CallsNotInLogText
};

// Reads a report for the viewer. A vanished report shows empty header values
// and no calls; one that cannot be read gives false and the reason, and the
// view is that of an empty report, so nothing of the report shown before
// stays on screen.
bool LoadReportView(const QString &reportFile, TReportView *view, QString *error = nullptr);

// What the viewer opens with for one pileup.
struct TReportViewer
{
    QString caption; // "Viewing reports for pileup: " + pileup
    std::optional<TPileupName> pileup;
    QStringList reportNames;
};

// A pileup without a score-history row is refused with NoReportPileupText. A
// pileup without reports is no problem, but the viewer has nothing to show
// and does not open.
TStatus OpenReportViewer(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                         TReportViewer *viewer);

// The name offered for a saved copy: pileup + "-" + the report's file name.
QString SavedReportName(const QString &pileup, const QString &reportFile);

// Writes the report's lines to `copyFile`, replacing it.
bool SaveReportCopy(const QString &reportFile, const QString &copyFile, QString *error = nullptr);
