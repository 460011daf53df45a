#include "cli_command.h"

#include "common/file_system.h"
#include "common/staged_folder.h"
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

// Takes the options into the settings; gives a usage problem, or empty text.
QString takeSettings(TCliArgs &args, TPileupSettings &settings, bool *replace)
{
    bool missing = false;
    if (const auto seed = args.takeOption(QStringLiteral("--seed"), &missing)) {
        bool ok = false;
        settings.seed = seed->trimmed().toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed wants a whole number from 0 up");
    }
    if (missing)
        return QStringLiteral("--seed is missing its value");
    const std::pair<const char *, int *> numbers[] = {
        {"--calls", &settings.callCount},     {"--length", &settings.lengthSeconds},
        {"--intro", &settings.introSeconds}, {"--noise", &settings.noiseLevel},
        {"--players", &settings.players},
    };
    for (const auto &[name, value] : numbers) {
        const auto text = args.takeOption(QLatin1String(name), &missing);
        if (missing)
            return QStringLiteral("%1 is missing its value").arg(QLatin1String(name));
        if (text && !parseNumber(*text, value))
            return QStringLiteral("%1 wants a whole number, not \"%2\"").arg(QLatin1String(name), *text);
    }
    const std::tuple<const char *, int *, int *> ranges[] = {
        {"--wpm", &settings.minWpm, &settings.maxWpm},
        {"--group", &settings.minGroup, &settings.maxGroup},
    };
    for (const auto &[name, low, high] : ranges) {
        const auto text = args.takeOption(QLatin1String(name), &missing);
        if (missing)
            return QStringLiteral("%1 is missing its value").arg(QLatin1String(name));
        if (text && !parseRange(*text, low, high))
            return QStringLiteral("%1 wants MIN-MAX, not \"%2\"").arg(QLatin1String(name), *text);
    }
    *replace = args.takeFlag(QStringLiteral("--replace"));
    return settings.problem();
}

int runMakePileup(TCliContext &context, TCliArgs &args)
{
    TPileupSettings settings;
    bool replace = false;
    const QString problem = takeSettings(args, settings, &replace);
    if (!problem.isEmpty())
        return cliUsageError(context, CommandName, problem);
    QString unknown;
    const QStringList names = args.positional(&unknown);
    if (!unknown.isEmpty())
        return cliUsageError(context, CommandName, QStringLiteral("unknown option %1").arg(unknown));
    if (names.size() != 1 || names.first().trimmed().isEmpty())
        return cliUsageError(context, CommandName, QStringLiteral("give the pileup's name, once"));
    const QString name = names.first().trimmed();
    const QString folder = TPileupStore(context.folders.programFolder, QString()).programPileupFolder(name);
    if (folderExists(folder) && !replace) {
        context.err << "quorvex-cli " << CommandName << ": the pileup folder \"" << QDir::toNativeSeparators(folder)
                    << "\" exists already; --replace writes over it\n";
        return CliFailure;
    }

    // The pileup is built beside the others and put in place only when
    // whole: killed half-way, it leaves the old pileup (or none) as it was,
    // never one without its audio or valid calls that the score history
    // still offers.
    removeStaleStagingFolders(context.folders.programFolder);
    TStagedFolder staged(folder);
    TGeneratedPileup pileup;
    QString row;
    QString error;
    if (!GeneratePileup(settings, &pileup, &error) || !staged.isValid(&error)
        || !WriteGeneratedPileup(staged.buildFolder(), name, pileup, false, &row, &error)
        || !staged.commit(TPileupStore(staged.buildFolder(), QString()).programPileupFolder(name), replace, &error)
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

const TCliRegistration registration({
    CommandName,
    QStringLiteral("NAME [--seed N] [--calls N] [--length SECONDS] [--intro SECONDS] [--wpm MIN-MAX] "
                   "[--group MIN-MAX] [--noise 0-10] [--players N] [--replace]"),
    QStringLiteral("Generate a practice pileup (audio, valid calls, simulated on-site logs and timed scores) "
                   "into the program folder and put its row into the program folder's ScoreHistory.csv."),
    runMakePileup,
});

} // namespace
