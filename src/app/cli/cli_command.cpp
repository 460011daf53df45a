/*
 * Parses quorvex-cli's command line in two stages. A global QCommandLineParser takes the leading
 * options and the command name; runCommand then builds a second parser from the chosen TCliCommand
 * entry and passes its arguments to the command's run function. Help for both stages comes from
 * the same setUp functions, with Qt's usage line replaced by one that names the program and
 * command. The global options fix the clock and the folders in the TCliContext each command
 * receives. Argument errors give CliUsage, help and version give CliOk, and otherwise the
 * command's own code is returned.
 */
#include "cli_command.h"

#include "app/cli/cli_commands.h"
#include "app/console_messages.h"
#include "common/clock.h"
#include "common/date_time.h"
#include "quorvex_version.h"

#include <QDir>

#include <memory>

namespace {

const QString Program = QStringLiteral("quorvex-cli");

const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
const QCommandLineOption VersionOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Show the version."));
const QCommandLineOption ProgramFolderOption(QStringLiteral("program-folder"),
                                             QStringLiteral("The program folder (default: the executable's folder; "
                                                            "installed, ~/.local/share/Quorvex/Program)."),
                                             QStringLiteral("DIR"));
const QCommandLineOption DataFolderOption(QStringLiteral("data-folder"),
                                          QStringLiteral("The data folder (default: Quorvex in the documents folder)."),
                                          QStringLiteral("DIR"));
const QCommandLineOption NowOption(QStringLiteral("now"), QStringLiteral("Fix the present moment."),
                                   QStringLiteral("yyyy-mm-dd hh:nn"));

// Example: a OnceOrMore RUNNAME shows as "RUNNAME...", an AnyNumber FILE as "[FILE...]", and a
// Once PILEUP bare, by the fall-through to the final return.
QString argumentSyntax(const TCliArgument &argument)
{
    switch (argument.repeat) {
    case TCliRepeat::Once:
        break;
    case TCliRepeat::OnceOrMore:
        return argument.name + QStringLiteral("...");
    case TCliRepeat::AnyNumber:
        return QStringLiteral("[%1...]").arg(argument.name);
    }
    return argument.name;
}

// "race [options] PILEUP": the command's part of its usage line.
QString commandSynopsis(const TCliCommand &command)
{
    QString synopsis = command.name;
    if (!command.options.isEmpty())
        synopsis += QStringLiteral(" [options]");
    for (const TCliArgument &argument : command.arguments)
        synopsis += u' ' + argumentSyntax(argument);
    return synopsis;
}

// Qt's help text begins with a usage line naming the executable as started;
// ours names the program and its command instead.
QString withUsageLine(const QString &helpText, const QString &usage)
{
    // Drops Qt's first line up to its newline and puts ours in its place, keeping the rest of Qt's
    // text as it is.
    return QStringLiteral("Usage: ") + usage + helpText.mid(helpText.indexOf(u'\n'));
}

// COMMAND and ARGS are declared only so that the help text shows them; runCli splits the
// positional arguments itself.
void setUpGlobalParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Runs Quorvex's logic without a window. The options come before the command."));
    parser.addOptions({HelpOption, VersionOption, ProgramFolderOption, DataFolderOption, NowOption});
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("One of the commands below."));
    parser.addPositionalArgument(QStringLiteral("ARGS"), QStringLiteral("The command's arguments and options."),
                                 QStringLiteral("[ARGS...]"));
    // Everything from the command on belongs to the command's own parser.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

void setUpCommandParser(QCommandLineParser &parser, const TCliCommand &command)
{
    // The summary and any details become the description, so a command's help shows both above its
    // arguments and options.
    parser.setApplicationDescription(command.details.isEmpty() ? command.summary
                                                               : command.summary + u'\n' + command.details);
    // Every command parser knows --help, so runCommand can test it before it looks at parse
    // errors.
    parser.addOption(HelpOption);
    parser.addOptions(command.options);
    for (const TCliArgument &argument : command.arguments)
        parser.addPositionalArgument(argument.name, argument.description, argumentSyntax(argument));
}

const QString GlobalUsage = Program + QStringLiteral(" [options] COMMAND [ARGS...]");

void printHelp(QTextStream &stream)
{
    QCommandLineParser parser;
    setUpGlobalParser(parser);
    // The global help is Qt's option list, then one synopsis and summary per command, in table
    // order.
    stream << withUsageLine(parser.helpText(), GlobalUsage) << "\nCommands:\n";
    for (const TCliCommand &command : cliCommands())
        stream << "  " << commandSynopsis(command) << "\n      " << command.summary << '\n';
    stream << "\n\"" << Program << " COMMAND --help\" shows a command's arguments and options.\n";
}

// After a usage error: how to find the right usage.
void printUsageHint(QTextStream &stream)
{
    stream << "Usage: " << GlobalUsage << "\n\"" << Program << " --help\" lists the commands.\n";
}

QString commandUsage(const TCliCommand &command)
{
    return Program + QStringLiteral(" [global options] ") + commandSynopsis(command);
}

void printCommandHelp(QTextStream &stream, const TCliCommand &command)
{
    QCommandLineParser parser;
    setUpCommandParser(parser, command);
    stream << withUsageLine(parser.helpText(), commandUsage(command));
}

// Each Once or OnceOrMore argument needs one value, and any repeating argument removes the upper
// bound. For PILEUP RUNNAME..., least is 2 and unbounded is true, so 1 fails while 2 or 5 fit. For
// PILEUP alone, only exactly 1 fits.
bool countFits(const TCliCommand &command, qsizetype given)
{
    qsizetype least = 0;
    bool unbounded = false;
    for (const TCliArgument &argument : command.arguments) {
        if (argument.repeat != TCliRepeat::AnyNumber)
            ++least;
        if (argument.repeat != TCliRepeat::Once)
            unbounded = true;
    }
    return given >= least && (unbounded || given == least);
}

// Parses the command's own arguments and runs it.
int runCommand(const TCliCommand &command, const QStringList &arguments, TCliContext &context)
{
    QCommandLineParser parser;
    setUpCommandParser(parser, command);
    // parse() skips the first element as the executable, so the program and command name fill that
    // place.
    const bool parsed = parser.parse(QStringList{Program + u' ' + command.name} + arguments);
    // --help is handled before a parse error is reported, so help is shown whenever the parser
    // recorded it.
    if (parser.isSet(HelpOption)) {
        printCommandHelp(context.out, command);
        return CliOk;
    }
    if (!parsed)
        return cliUsageError(context, command.name, parser.errorText());
    if (!countFits(command, parser.positionalArguments().size()))
        return cliUsageError(context, command.name, QStringLiteral("wrong number of arguments"));
    // TCliArgs holds a reference to this local parser, so the args are valid only during the run
    // call.
    return command.run(context, TCliArgs(parser));
}

} // namespace

std::optional<QString> TCliArgs::option(const QString &name) const
{
    if (!m_parser.isSet(name))
        return std::nullopt;
    // When an option was given more than once, value() gives the last value.
    return m_parser.value(name);
}

bool TCliArgs::flag(const QString &name) const
{
    return m_parser.isSet(name);
}

QStringList TCliArgs::positional() const
{
    return m_parser.positionalArguments();
}

int cliUsageError(TCliContext &context, const QString &command, const QString &problem)
{
    context.err << Program << ' ' << command << ": " << problem << '\n';
    // The usage line is added only when the name matches a known command.
    if (const TCliCommand *found = findCliCommand(command))
        context.err << "Usage: " << commandUsage(*found) << '\n';
    return CliUsage;
}

int runCli(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    // The folder is captured by reference and given back unchanged each time it is asked for.
    return runCli(arguments, [&programFolder] { return programFolder; }, out, err);
}

int runCli(const QStringList &arguments, const std::function<QString()> &defaultProgramFolder, QTextStream &out,
           QTextStream &err)
{
    QCommandLineParser parser;
    setUpGlobalParser(parser);
    // The program name goes first because parse() skips the first element.
    if (!parser.parse(QStringList{Program} + arguments)) {
        err << Program << ": " << parser.errorText() << '\n';
        printUsageHint(err);
        return CliUsage;
    }
    // Version is checked before help, so when both are given only the version prints.
    if (parser.isSet(VersionOption)) {
        out << Program << ' ' << QUORVEX_VERSION << '\n';
        return CliOk;
    }
    if (parser.isSet(HelpOption)) {
        printHelp(out);
        return CliOk;
    }

    // The clock must outlive the context, which holds only a reference to it; both live until
    // runCli returns.
    std::unique_ptr<IClock> clock;
    if (parser.isSet(NowOption)) {
        const QString nowText = parser.value(NowOption);
        const QDateTime now = parseMinute(nowText);
        // A minute text that parseMinute cannot read gives an invalid QDateTime and is reported as
        // a usage error.
        if (!now.isValid()) {
            err << Program << ": --now wants \"yyyy-mm-dd hh:nn\", not \"" << nowText << "\"\n";
            return CliUsage;
        }
        clock = std::make_unique<TFixedClock>(now);
    } else {
        clock = std::make_unique<TSystemClock>();
    }

    QStringList rest = parser.positionalArguments();
    // With no command, the full help goes to standard error with CliUsage; with --help it goes to
    // standard output with CliOk.
    if (rest.isEmpty()) {
        printHelp(err);
        return CliUsage;
    }
    const QString name = rest.takeFirst();
    // "help COMMAND" is "COMMAND --help".
    const bool helpWord = name == QStringLiteral("help");
    // "help" alone is the global help. "help COMMAND" takes the next word as the command and
    // ignores any words after it.
    if (helpWord && rest.isEmpty()) {
        printHelp(out);
        return CliOk;
    }
    const QString commandName = helpWord ? rest.first() : name;
    const TCliCommand *command = findCliCommand(commandName);
    if (!command) {
        err << Program << ": unknown command \"" << commandName << "\"\n";
        printUsageHint(err);
        return CliUsage;
    }
    if (helpWord) {
        printCommandHelp(out, *command);
        return CliOk;
    }

    // Every help, version and unknown-command case has returned by this point, so
    // defaultProgramFolder is called only for a command that will run.
    const QString program = parser.isSet(ProgramFolderOption)
                                ? QDir::fromNativeSeparators(parser.value(ProgramFolderOption))
                                : defaultProgramFolder();
    const QString data = parser.isSet(DataFolderOption) ? QDir::fromNativeSeparators(parser.value(DataFolderOption))
                                                        : defaultDataFolder();
    // The context keeps references to messages, clock, out and err, all of which outlive
    // runCommand.
    TConsoleMessages messages(err);
    TCliContext context{TAppFolders::forFolders(program, data), *clock, messages, out, err};
    // rest now holds only the command's own arguments and options.
    return runCommand(*command, rest, context);
}
