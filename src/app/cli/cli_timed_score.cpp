#include "cli_command.h"
#include "cli_support.h"

#include "review/timed_score.h"

#include <QDir>

namespace {

const QString Name = QStringLiteral("timed-score");

QString joinTable(const TTimedScore &record, quint32 (TTimedScore::*at)(int) const)
{
    QStringList values;
    values.reserve(TimedScoreSeconds);
    for (int t = 0; t < TimedScoreSeconds; ++t)
        values.append(QString::number((record.*at)(t)));
    return values.join(u',');
}

int runTimedScore(TCliContext &context, TCliArgs &args)
{
    const std::optional<QStringList> files = cliPositional(context, args, Name, 1, 1);
    if (!files)
        return CliUsage;

    QString error;
    const auto record = TTimedScore::fromFile(QDir::fromNativeSeparators(files->first()), &error);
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

const TCliRegistration registration({
    Name,
    QStringLiteral("FILE"),
    QStringLiteral("Read a timed-score file: call, time stamp, totals, first scoring second, and the calls\n"
                   "      and characters at each second 0..359."),
    runTimedScore,
});

} // namespace
