/*
 * Scores one log file against a valid-calls file and prints the single line that ScoreLog returns.
 * An empty line is taken as failure, and the reason is in error.
 */
#include "cli_support.h"

#include "scoring/log_scoring.h"

namespace {

const QString Name = QStringLiteral("score-log");

int runScoreLog(TCliContext &context, const TCliArgs &args)
{
    const QStringList files = args.positional();
    QString error;
    // files.at(0) is LOG and files.at(1) is VALIDCALLS, in the order the command declares its
    // arguments.
    const QString line = ScoreLog(files.at(0), files.at(1), &error);
    if (line.isEmpty()) {
        context.err << error << '\n';
        return CliFailure;
    }
    context.out << line << '\n';
    return CliOk;
}

} // namespace

TCliCommand scoreLogCommand()
{
    return {
        Name,
        QStringLiteral("Score one log against a valid-calls file: LOGNAME,calls,characters."),
        QString(),
        {{QStringLiteral("LOG"), QStringLiteral("The log file.")},
         {QStringLiteral("VALIDCALLS"), QStringLiteral("The pileup's valid-calls file.")}},
        {},
        runScoreLog,
    };
}
