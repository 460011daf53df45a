#pragma once

#include "app/app_folders.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>
#include <vector>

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

// The arguments of one command, with helpers to take its options.
class TCliArgs
{
public:
    explicit TCliArgs(const QStringList &args) : m_args(args) {}

    // Removes "--name VALUE" or "--name=VALUE"; gives the value. `missingValue`
    // is set when the option is present without one.
    std::optional<QString> takeOption(const QString &name, bool *missingValue = nullptr);
    // Removes a flag such as "--all"; true when it was present.
    bool takeFlag(const QString &name);
    // The arguments that are left; an unknown option among them is reported.
    QStringList positional(QString *unknownOption) const;

private:
    QStringList m_args;
};

struct TCliCommand
{
    QString name;
    QString usage;   // the argument synopsis, e.g. "LOG VALIDCALLS"
    QString summary; // one line of help
    std::function<int(TCliContext &, TCliArgs &)> run;
};

// Commands register themselves from their own source file.
class TCliRegistry
{
public:
    static void add(TCliCommand command);
    static const std::vector<TCliCommand> &commands();
    static const TCliCommand *find(const QString &name);
};

struct TCliRegistration
{
    explicit TCliRegistration(TCliCommand command) { TCliRegistry::add(std::move(command)); }
};

// Prints a usage error for the command to standard error; gives CliUsage.
int cliUsageError(TCliContext &context, const QString &command, const QString &problem);

// Runs the command line (without the program's own name). `programFolder` is
// the default program folder: the executable's folder.
int runCli(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err);
