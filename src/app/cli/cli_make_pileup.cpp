#include "cli_commands.h"

#include "common/file_system.h"
#include "library/generator/generated_pileup.h"
#include "library/pileup_store.h"

#include <QDir>

namespace {

const QString CommandName = QStringLiteral("make-pileup");

bool parseNumber(const QString &text, int *value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

// "20-26", or "25" for one value.
bool parseRange(const QString &text, int *low, int *high)
{
    const QStringList parts = text.split(u'-');
    if (parts.size() == 1)
        return parseNumber(parts.first(), low) && parseNumber(parts.first(), high);
    return parts.size() == 2 && parseNumber(parts.at(0), low) && parseNumber(parts.at(1), high);
}

// Reads the options into the settings; gives a usage problem, or empty text.
QString readSettings(const TCliArgs &args, TPileupSettings &settings)
{
    if (const auto seed = args.option(QStringLiteral("seed"))) {
        bool ok = false;
        settings.seed = seed->trimmed().toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed wants a whole number from 0 up");
    }
    const std::pair<const char *, int *> numbers[] = {
        {"calls", &settings.callCount},     {"length", &settings.lengthSeconds},
        {"intro", &settings.introSeconds}, {"noise", &settings.noiseLevel},
        {"players", &settings.players},
    };
    for (const auto &[name, value] : numbers) {
        const auto text = args.option(QLatin1String(name));
        if (text && !parseNumber(*text, value))
            return QStringLiteral("--%1 wants a whole number, not \"%2\"").arg(QLatin1String(name), *text);
    }
    const std::tuple<const char *, int *, int *> ranges[] = {
        {"wpm", &settings.minWpm, &settings.maxWpm},
        {"group", &settings.minGroup, &settings.maxGroup},
    };
    for (const auto &[name, low, high] : ranges) {
        const auto text = args.option(QLatin1String(name));
        if (text && !parseRange(*text, low, high))
            return QStringLiteral("--%1 wants MIN-MAX, not \"%2\"").arg(QLatin1String(name), *text);
    }
    return settings.problem();
}

QString range(int low, int high)
{
    return QStringLiteral("%1-%2").arg(low).arg(high);
}

QList<QCommandLineOption> options()
{
    // The defaults shown are the generator's own.
    const TPileupSettings defaults;
    const auto option = [](const char *name, const char *valueName, const char *description, const QString &fallback) {
        return QCommandLineOption(QLatin1String(name),
                                  QStringLiteral("%1 (default %2).").arg(QLatin1String(description), fallback),
                                  QLatin1String(valueName));
    };
    return {
        option("seed", "N", "The same seed gives the same files, byte for byte", QString::number(defaults.seed)),
        option("calls", "N", "Calls in the audio", QStringLiteral("as many as fit")),
        option("length", "SECONDS", "Length of the audio", QString::number(defaults.lengthSeconds)),
        option("intro", "SECONDS", "The introduction before the first caller", QString::number(defaults.introSeconds)),
        option("wpm", "MIN-MAX", "Speeds of the callers", range(defaults.minWpm, defaults.maxWpm)),
        option("group", "MIN-MAX", "Stations calling at once", range(defaults.minGroup, defaults.maxGroup)),
        option("noise", "LEVEL", "Band noise from 0 to 10", QString::number(defaults.noiseLevel)),
        option("players", "N", "Simulated players of the on-site competition", QString::number(defaults.players)),
        QCommandLineOption(QStringLiteral("replace"), QStringLiteral("Write over an existing pileup of that name.")),
    };
}

int runMakePileup(TCliContext &context, const TCliArgs &args)
{
    TPileupSettings settings;
    const QString problem = readSettings(args, settings);
    if (!problem.isEmpty())
        return cliUsageError(context, CommandName, problem);
    const bool replace = args.flag(QStringLiteral("replace"));
    const QString name = args.positional().first().trimmed();
    if (name.isEmpty())
        return cliUsageError(context, CommandName, QStringLiteral("give the pileup's name, once"));
    const QString folder = TPileupStore(context.folders.programFolder, QString()).programPileupFolder(name);
    if (folderExists(folder) && !replace) {
        context.err << "quorvex-cli " << CommandName << ": the pileup folder \"" << QDir::toNativeSeparators(folder)
                    << "\" exists already; --replace writes over it\n";
        return CliFailure;
    }

    TGeneratedPileup pileup;
    QString row;
    QString error;
    if (!GeneratePileup(settings, &pileup, &error)
        || !WriteGeneratedPileup(context.folders.programFolder, name, pileup, replace, &row, &error)
        || !PutScoreHistoryRow(context.folders.shippedScoreHistoryFile, row, &error)) {
        context.err << "quorvex-cli " << CommandName << ": " << error << '\n';
        return CliFailure;
    }
    context.out << "Wrote \"" << name << "\" in " << QDir::toNativeSeparators(context.folders.programFolder) << ": "
                << settings.lengthSeconds << " s, " << pileup.plan.calls.size() << " calls at " << settings.minWpm
                << '-' << settings.maxWpm << " WPM, " << pileup.runs.size() << " on-site players\n"
                << "Score history: " << row << '\n';
    return CliOk;
}

} // namespace

TCliCommand makePileupCommand()
{
    return {
        CommandName,
        QStringLiteral("Generate a practice pileup into the program folder."),
        QStringLiteral("Writes the audio, the valid calls and the logs and timed scores of a simulated on-site\n"
                       "competition, and puts the pileup's row into the program folder's ScoreHistory.csv."),
        {{QStringLiteral("NAME"), QStringLiteral("The new pileup's name.")}},
        options(),
        runMakePileup,
    };
}
