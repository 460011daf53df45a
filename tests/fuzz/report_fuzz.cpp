// Reports: written from valid calls and a log, and read back; and any text
// read as a report. Input: valid calls, 0x1E, a log, 0x1E, a report.

#include "fuzz_support.h"

#include "reports/report_reader.h"
#include "reports/report_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = fuzz::partsOf(fuzz::bytesOf(data, size), 3);
    const QStringList validLines = fuzz::linesOf(parts.at(0));
    const QStringList logLines = fuzz::linesOf(parts.at(1));

    const QStringList details = ReportDetailLines(validLines, logLines);
    FUZZ_CHECK(details.size() == validLines.size());
    // Logged calls come first.
    bool inLogPart = true;
    for (const QString &line : details) {
        const bool inLog = line.endsWith(QStringLiteral(",YES"));
        FUZZ_CHECK(inLog || line.endsWith(QStringLiteral(",NO")));
        FUZZ_CHECK(inLog ? inLogPart : true);
        inLogPart = inLogPart && inLog;
    }
    const QStringList report = QStringList{QStringLiteral("Report for Player: K1ABC"), QStringLiteral("Details"),
                                           QStringLiteral("Valid Calls,IsInPlayerLog")}
        + details;
    const TReportDetails readBack = ParseReportDetails(report);
    FUZZ_CHECK(readBack.entries.size() <= details.size());

    const QStringList other = fuzz::linesOf(parts.at(2));
    const TReportDetails otherDetails = ParseReportDetails(other);
    FUZZ_CHECK(otherDetails.callsInLog().size() + otherDetails.callsNotInLog().size() == otherDetails.entries.size());
    for (const TReportEntry &entry : otherDetails.entries)
        FUZZ_CHECK(!entry.call.isEmpty());
    FUZZ_CHECK(ReportHeaderGrid(ParseReportHeader(other)).size() == 2);
    return 0;
}
