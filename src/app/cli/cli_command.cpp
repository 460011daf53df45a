#include "cli_command.h"

#include "app/console_messages.h"
#include "common/clock.h"
#include "common/date_time.h"

#include <QDir>

#include <algorithm>
#include <memory>

namespace {

std::vector<TCliCommand> &registry()
{
    static std::vector<TCliCommand> commands;
    return commands;
}

void printHelp(QTextStream &stream)
{
    stream << "Usage: quorvex-cli [--program-folder DIR] [--data-folder DIR] [--now \"yyyy-mm-dd hh:nn\"] COMMAND [ARGS]\n\n"
           << "Commands:\n";
    for (const TCliCommand &command : TCliRegistry::commands()) {
        stream << "  " << command.name;
        if (!command.usage.isEmpty())
            stream << ' ' << command.usage;
        stream << "\n      " << command.summary << '\n';
    }
}

} // namespace

std::optional<QString> TCliArgs::takeOption(const QString &name, bool *missingValue)
{
    if (missingValue)
        *missingValue = false;
    for (qsizetype i = 0; i < m_args.size(); ++i) {
        const QString &arg = m_args.at(i);
        if (arg == name) {
            if (i + 1 >= m_args.size()) {
                if (missingValue)
                    *missingValue = true;
                m_args.removeAt(i);
                return std::nullopt;
            }
            const QString value = m_args.at(i + 1);
            m_args.remove(i, 2);
            return value;
        }
        if (arg.startsWith(name + u'=')) {
            const QString value = arg.mid(name.size() + 1);
            m_args.removeAt(i);
            return value;
        }
    }
    return std::nullopt;
}

bool TCliArgs::takeFlag(const QString &name)
{
    return m_args.removeAll(name) > 0;
}

QStringList TCliArgs::positional(QString *unknownOption) const
{
    if (unknownOption) {
        unknownOption->clear();
        for (const QString &arg : m_args) {
            if (arg.startsWith(QStringLiteral("--")) && arg.size() > 2) {
                *unknownOption = arg;
                break;
            }
        }
    }
    return m_args;
}

void TCliRegistry::add(TCliCommand command)
{
    auto &commands = registry();
    const auto at = std::lower_bound(commands.begin(), commands.end(), command.name,
                                     [](const TCliCommand &c, const QString &name) { return c.name < name; });
    commands.insert(at, std::move(command));
}

const std::vector<TCliCommand> &TCliRegistry::commands()
{
    return registry();
}

const TCliCommand *TCliRegistry::find(const QString &name)
{
    for (const TCliCommand &command : registry()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

int cliUsageError(TCliContext &context, const QString &command, const QString &problem)
{
    context.err << "quorvex-cli " << command << ": " << problem << '\n';
    if (const TCliCommand *found = TCliRegistry::find(command))
        context.err << "Usage: quorvex-cli " << found->name << ' ' << found->usage << '\n';
    return CliUsage;
}

int runCli(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    TCliArgs args(arguments);
    bool missing = false;
    const auto programOption = args.takeOption(QStringLiteral("--program-folder"), &missing);
    bool missingData = false;
    const auto dataOption = args.takeOption(QStringLiteral("--data-folder"), &missingData);
    bool missingNow = false;
    const auto nowOption = args.takeOption(QStringLiteral("--now"), &missingNow);
    if (missing || missingData || missingNow) {
        err << "quorvex-cli: a global option is missing its value\n";
        printHelp(err);
        return CliUsage;
    }

    std::unique_ptr<IClock> clock;
    if (nowOption) {
        const QDateTime now = parseMinute(*nowOption);
        if (!now.isValid()) {
            err << "quorvex-cli: --now wants \"yyyy-mm-dd hh:nn\", not \"" << *nowOption << "\"\n";
            return CliUsage;
        }
        clock = std::make_unique<TFixedClock>(now);
    } else {
        clock = std::make_unique<TSystemClock>();
    }

    QStringList rest = args.positional(nullptr);
    if (rest.isEmpty() || rest.first() == QStringLiteral("--help") || rest.first() == QStringLiteral("help")) {
        printHelp(rest.isEmpty() ? err : out);
        return rest.isEmpty() ? CliUsage : CliOk;
    }
    const QString name = rest.takeFirst();
    const TCliCommand *command = TCliRegistry::find(name);
    if (!command) {
        err << "quorvex-cli: unknown command \"" << name << "\"\n";
        printHelp(err);
        return CliUsage;
    }

    const QString program = programOption ? QDir::fromNativeSeparators(*programOption) : programFolder;
    const QString data = dataOption ? QDir::fromNativeSeparators(*dataOption) : defaultDataFolder();
    TConsoleMessages messages(err);
    TCliContext context{TAppFolders::forFolders(program, data), *clock, messages, out, err};
    TCliArgs commandArgs(rest);
    return command->run(context, commandArgs);
}
