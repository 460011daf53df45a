#pragma once

#include "app/app_folders.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

class IClock;
class IMessageBoxes;

// What every command of quorvex-cli gets: the folders (after the global
// options), the clock (--now fixes it), message boxes that print to standard
// error, and the two output streams.
struct TCliContext
{
    TAppFolders folders;
    IClock &clock;
    IMessageBoxes &messages;
    QTextStream &out;
    QTextStream &err;
};

// Exit codes.
enum TCliExit { CliOk = 0, CliFailure = 1, CliUsage = 2 };

// The parsed arguments of one command: its options and positional arguments,
// already checked against the command's table entry.
class TCliArgs
{
public:
    explicit TCliArgs(const QCommandLineParser &parser) : m_parser(parser) {}

    // The option's value; nothing when the option was not given.
    std::optional<QString> option(const QString &name) const;
    // True when a flag such as "--all" was given.
    bool flag(const QString &name) const;
    QStringList positional() const;

private:
    const QCommandLineParser &m_parser;
};

// How often a positional argument may come.
enum class TCliRepeat { Once, OnceOrMore, AnyNumber };

struct TCliArgument
{
    QString name; // as the usage line shows it, e.g. "PILEUP"
    QString description;
    TCliRepeat repeat = TCliRepeat::Once;
};

// One command: what its help shows and what it runs. Each command's file
// gives its entry through a function named in cli_commands.h, and
// cli_commands.cpp lists them all.
struct TCliCommand
{
    QString name;
    QString summary; // one line: what the command does, for the command list
    // The rest of the command's own help, or empty text. Lines are broken
    // with "\n".
    QString details;
    QList<TCliArgument> arguments;
    QList<QCommandLineOption> options; // -h/--help comes with every command
    int (*run)(TCliContext &context, const TCliArgs &args) = nullptr;
};

// Prints a usage error and the command's usage line to standard error; gives CliUsage.
int cliUsageError(TCliContext &context, const QString &command, const QString &problem);

// Runs the command line (without the program's own name). `programFolder` is
// the default program folder.
int runCli(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err);

// As above, asking `defaultProgramFolder` for the default program folder only
// when a command runs without --program-folder: finding an installed
// program's folder fills it, which --help, --version or a folder of the
// user's choice must not do.
int runCli(const QStringList &arguments, const std::function<QString()> &defaultProgramFolder, QTextStream &out,
           QTextStream &err);
