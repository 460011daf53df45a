#include "cli_support.h"

#include "scoring/log_scoring.h"

namespace {

const QString Name = QStringLiteral("score-log");

int runScoreLog(TCliContext &context, TCliArgs &args)
{
    const std::optional<QStringList> files = cliPositional(context, args, Name, 2, 2);
    if (!files)
        return CliUsage;
    QString error;
    const QString line = ScoreLog(files->at(0), files->at(1), &error);
    if (line.isEmpty()) {
        context.err << error << '\n';
        return CliFailure;
    }
    context.out << line << '\n';
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("LOG VALIDCALLS"),
    QStringLiteral("Score one log against a valid-calls file: LOGNAME,calls,characters."),
    runScoreLog,
});

} // namespace
