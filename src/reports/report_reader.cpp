/*
 * Reads a pileup's report files for the report viewer: it lists report names from the file names,
 * parses the "key: value" header lines and the call lines that follow a "Details" line, and builds
 * the viewer's texts. The readers return false with a reason when a file cannot be read, and treat
 * a missing file as one without lines. LoadReportView reads the file twice, header then details,
 * and on failure shows an empty report. OpenReportViewer refuses a pileup without on-site scores;
 * SaveReportCopy writes a report's lines to a chosen file.
 */
#include "report_reader.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "common/name_list.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "store/pileup_store.h"
#include "reports/report_writer.h"
#include "scoring/score_history.h"

namespace {

// The lines of a report; a report that does not exist has none.
bool reportLines(const QString &reportFile, QStringList *lines, QString *error)
{
    // Cleared first, so a missing or unreadable file leaves no lines from before.
    lines->clear();
    if (!fileExists(reportFile))
        return true;
    TTextFile file;
    if (!readTextFile(reportFile, &file, error))
        return false;
    *lines = file.lines;
    return true;
}

void readHeaderLine(const QString &line, TReportHeader *header)
{
    // The key is the first piece and the value the second, an empty string when there is none;
    // unknown keys are ignored, and a later line with the same key overwrites.
    const QStringList pieces = splitTokens(line, u":");
    if (pieces.isEmpty())
        return;
    const QString &key = pieces.first();
    const QString value = pieces.value(1);
    if (sameName(key, QStringLiteral("Report for Player")))
        header->player = value;
    else if (sameName(key, QStringLiteral("Time Stamp")))
        header->timeStamp = value;
    else if (sameName(key, QStringLiteral("Logging method")))
        header->loggingMethod = value;
    else if (sameName(key, QStringLiteral("Player score")))
        header->playerScore = value;
    else if (sameName(key, QStringLiteral("Top on-site score")))
        header->topScore = value;
    else if (sameName(key, QStringLiteral("Avg on-site score")))
        header->avgScore = value;
}

} // namespace

void ListReportNames(const TPileupStore &store, const TPileupName &pileup, QStringList *names)
{
    names->clear();
    for (const QString &path : listFiles(store.reportsFolder(pileup))) {
        const QString fileName = fileNameOf(path);
        if (!IsReportFileName(fileName))
            continue;
        // "RP_K1ABC_1530.csv" splits into "RP", "K1ABC" and "1530" and gives "K1ABC_1530"; with
        // fewer than three pieces the file is skipped, and pieces after the third are dropped.
        const QStringList pieces = splitTokens(withoutExtension(fileName), u"_");
        if (pieces.size() >= 3)
            names->append(pieces.at(1) + u'_' + pieces.at(2));
    }
}

TReportHeader ParseReportHeader(const QStringList &lines)
{
    TReportHeader header;
    for (const QString &line : lines)
        readHeaderLine(line, &header);
    return header;
}

bool ReadReportHeader(const QString &reportFile, TReportHeader *header, QString *error)
{
    *header = TReportHeader();
    QStringList lines;
    // The header is reset before reading, so a failure leaves it empty.
    if (!reportLines(reportFile, &lines, error))
        return false;
    *header = ParseReportHeader(lines);
    return true;
}

QList<QStringList> ReportHeaderGrid(const TReportHeader &header)
{
    return {{QStringLiteral("Player: ") + header.player, QStringLiteral("Time stamp: ") + header.timeStamp,
             QStringLiteral("Logging by: ") + header.loggingMethod},
            {QStringLiteral("Player score: ") + header.playerScore,
             QStringLiteral("Top on-site score: ") + header.topScore,
             QStringLiteral("Avg on-site score: ") + header.avgScore}};
}

QStringList TReportDetails::callsInLog() const
{
    QStringList calls;
    for (const TReportEntry &entry : entries) {
        if (entry.inLog)
            calls.append(entry.call);
    }
    return calls;
}

QStringList TReportDetails::callsNotInLog() const
{
    QStringList calls;
    for (const TReportEntry &entry : entries) {
        if (!entry.inLog)
            calls.append(entry.call);
    }
    return calls;
}

bool ReadReportDetails(const QString &reportFile, TReportDetails *details, QString *error)
{
    // Cleared before reading, so a failure leaves no entries.
    details->entries.clear();
    QStringList lines;
    if (!reportLines(reportFile, &lines, error))
        return false;
    *details = ParseReportDetails(lines);
    return true;
}

TReportDetails ParseReportDetails(const QStringList &lines)
{
    TReportDetails details;
    bool inDetails = false;
    for (const QString &line : std::as_const(lines)) {
        if (!inDetails) {
            // Every line up to and including the first containing "Details" is header and is
            // skipped.
            inDetails = line.contains(QStringLiteral("Details"));
            continue;
        }
        if (line.isEmpty() || line.contains(QStringLiteral("Valid")))
            continue;
        // The call is what stands before the first comma: the line an empty
        // valid-calls line gives (",NO") holds no call.
        const qsizetype comma = line.indexOf(u',');
        const QString call = trimControls(comma < 0 ? line : line.left(comma));
        if (call.isEmpty())
            continue;
        // The mark is the first field after the comma: "K1ABC,YES" is logged, "K1ABC,no" is not,
        // and "K1ABC" with no comma gives an empty mark and counts as not logged.
        const QString mark = comma < 0 ? QString() : splitTokens(QStringView(line).mid(comma + 1), u",").value(0);
        details.entries.append({call, sameName(mark, QStringLiteral("Yes"))});
    }
    return details;
}

QString CallsInLogText(int count)
{
    return QString::number(count) + QStringLiteral(" calls in log");
}

QString CallsNotInLogText(int count)
{
    return QString::number(count) + QStringLiteral(" calls not in log");
}

bool LoadReportView(const QString &reportFile, TReportView *view, QString *error)
{
    TReportHeader header;
    TReportDetails details;
    // && stops at the first failure, so the details are read only when the header was.
    const bool ok = ReadReportHeader(reportFile, &header, error) && ReadReportDetails(reportFile, &details, error);
    // On failure both parts are blanked, so the view becomes an empty report and nothing shown
    // before remains.
    if (!ok) {
        header = TReportHeader();
        details = TReportDetails();
    }
    view->headerGrid = ReportHeaderGrid(header);
    view->callsInLog = details.callsInLog();
    view->callsNotInLog = details.callsNotInLog();
    // The list sizes are narrowed from qsizetype to int for the count texts.
    view->callsInLogText = CallsInLogText(static_cast<int>(view->callsInLog.size()));
    view->callsNotInLogText = CallsNotInLogText(static_cast<int>(view->callsNotInLog.size()));
    return ok;
}

TStatus OpenReportViewer(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                         TReportViewer *viewer)
{
    *viewer = TReportViewer();
    // The viewer was reset above, so a refusal leaves it empty.
    if (!FindOnSiteScores(scoreHistoryFile, pileup.text()).found)
        return TProblem::error(NoReportPileupText);
    viewer->caption = QStringLiteral("Viewing reports for pileup: ") + pileup.text();
    viewer->pileup = pileup;
    // Pileups with scores but no reports get an empty name list and still succeed.
    ListReportNames(store, pileup, &viewer->reportNames);
    return TStatus::done();
}

QString SavedReportName(const QString &pileup, const QString &reportFile)
{
    // "Contest1" and "…/RP_K1ABC_1530.csv" give "Contest1-RP_K1ABC_1530.csv".
    return pileup + u'-' + fileNameOf(reportFile);
}

bool SaveReportCopy(const QString &reportFile, const QString &copyFile, QString *error)
{
    TNameList lines;
    // Saves only if loading succeeded; `error` holds the reason from whichever step failed.
    return lines.loadFromFile(reportFile, error) && lines.saveToFile(copyFile, error);
}
