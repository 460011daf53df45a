/*
 * Loads a timed-score file. It prints the call, time stamp, totals and first scoring second as
 * Key=value lines, then the calls and the characters at each second as two comma-separated lists.
 */
#include "cli_command.h"
#include "cli_support.h"

#include "review/timed_score.h"

#include <QDir>

namespace {

const QString Name = QStringLiteral("timed-score");

// at points to a const member function that takes a second. It is called for every second from 0
// to TimedScoreSeconds - 1, so each list holds exactly TimedScoreSeconds values, in order.
QString joinTable(const TTimedScore &record, quint32 (TTimedScore::*at)(int) const)
{
    QStringList values;
    values.reserve(TimedScoreSeconds);
    for (int t = 0; t < TimedScoreSeconds; ++t)
        values.append(QString::number((record.*at)(t)));
    return values.join(u',');
}

int runTimedScore(TCliContext &context, const TCliArgs &args)
{
    QString error;
    // On Windows, backslashes in the given path become forward slashes before loading. A failed
    // load leaves its reason in error.
    const auto record = TTimedScore::fromFile(QDir::fromNativeSeparators(args.positional().first()), &error);
    if (!record) {
        context.err << error << '\n';
        return CliFailure;
    }
    context.out << "Call=" << record->GetCall() << '\n'
                << "TimeStamp=" << record->GetTimeStamp() << '\n'
                << "TotalCalls=" << record->GetTotalCalls() << '\n'
                << "TotalChars=" << record->GetTotalChars() << '\n'
                << "FirstScoringSecond=" << record->FirstScoringSecond() << '\n'
                << "CallsAt=" << joinTable(*record, &TTimedScore::CallsAt) << '\n'
                << "CharsAt=" << joinTable(*record, &TTimedScore::CharsAt) << '\n';
    return CliOk;
}

} // namespace

TCliCommand timedScoreCommand()
{
    return {
        Name,
        QStringLiteral("Print a timed-score file's totals and per-second tables."),
        QStringLiteral("Prints the call, time stamp, totals, first scoring second, and the calls and characters at\n"
                       "each second 0..359."),
        {{QStringLiteral("FILE"), QStringLiteral("A timed-score file (TS_*.txt).")}},
        {},
        runTimedScore,
    };
}
