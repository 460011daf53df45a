/*
 * Reads a report file's header and details and prints them as Key=value lines. Six header values
 * come first, then one line per detail entry holding its call, prefixed InLog= or NotInLog=
 * depending on its inLog flag.
 */
#include "cli_support.h"

#include "common/file_system.h"
#include "reports/report_reader.h"

namespace {

const QString Name = QStringLiteral("show-report");

int runShowReport(TCliContext &context, const TCliArgs &args)
{
    const QString file = args.positional().first();
    // This is checked first, so a missing file gets its own message instead of a reader error.
    if (!fileExists(file)) {
        context.err << "There is no report file \"" << file << "\"\n";
        return CliFailure;
    }
    TReportHeader header;
    TReportDetails details;
    QString error;
    // The details are read only if the header was read. Whichever read fails first leaves its
    // message in error.
    if (!ReadReportHeader(file, &header, &error) || !ReadReportDetails(file, &details, &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    context.out << "Player=" << header.player << '\n'
                << "TimeStamp=" << header.timeStamp << '\n'
                << "LoggingMethod=" << header.loggingMethod << '\n'
                << "PlayerScore=" << header.playerScore << '\n'
                << "TopScore=" << header.topScore << '\n'
                << "AvgScore=" << header.avgScore << '\n';
    // std::as_const keeps the range-for from calling the non-const begin of the Qt container,
    // which could detach shared data.
    for (const TReportEntry &entry : std::as_const(details.entries))
        context.out << (entry.inLog ? "InLog=" : "NotInLog=") << entry.call << '\n';
    return CliOk;
}

} // namespace

TCliCommand showReportCommand()
{
    return {
        Name,
        QStringLiteral("Print the header values and the calls of a report file as the report viewer reads them."),
        QString(),
        {{QStringLiteral("FILE"), QStringLiteral("A report file (RP_*.csv).")}},
        {},
        runShowReport,
    };
}
