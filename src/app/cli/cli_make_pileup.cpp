/*
 * Implements make-pileup, which generates a practice pileup from command-line settings and
 * installs it in the program folder. The settings start from the generator's defaults, the
 * --calls-from list is read, and then readSettings applies a preset and each option given over it.
 * The pileup is generated and written into a staging folder and committed over the final folder,
 * and only then is its row put into the shipped score history. Bad settings give a usage error;
 * failures after that print to standard error and give CliFailure.
 */
#include "cli_support.h"

#include "common/file_system.h"
#include "common/staged_folder.h"
#include "library/generator/call_sign_generator.h"
#include "library/generator/generated_pileup.h"
#include "store/pileup_name_check.h"
#include "store/pileup_store.h"

#include <QDir>

namespace {

const QString CommandName = QStringLiteral("make-pileup");

// Spaces around the number are allowed. *value is written even on failure, since toInt gives 0
// then.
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

// Reads the options into the settings: the preset first, then every option
// given over it. Gives a usage problem, or empty text.
QString readSettings(const TCliArgs &args, TPileupSettings &settings)
{
    if (const auto name = args.option(QStringLiteral("preset"))) {
        const TPileupPreset *preset = FindPileupPreset(*name);
        // An unknown preset is reported together with the key of every known preset, joined by
        // commas.
        if (!preset) {
            QStringList keys;
            for (const TPileupPreset &known : PileupPresets())
                keys << known.key;
            return QStringLiteral("--preset is one of %1, not \"%2\"").arg(keys.join(QStringLiteral(", ")), *name);
        }
        ApplyPileupPreset(*preset, settings);
    }
    if (const auto seed = args.option(QStringLiteral("seed"))) {
        bool ok = false;
        // The seed is an unsigned 64-bit number. Text that toULongLong cannot read reports the
        // whole option as a usage error.
        settings.seed = seed->trimmed().toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed wants a whole number from 0 up");
    }
    // Each entry ties an option name to the settings field it sets. An option that is not given
    // leaves its field as the defaults or the preset had it; for example, --length 90 sets
    // lengthSeconds to 90. These names must match the ones that options() declares.
    const std::pair<const char *, int *> numbers[] = {
        {"calls", &settings.callCount},
        {"length", &settings.lengthSeconds},
        {"intro", &settings.introSeconds},
        {"noise", &settings.noiseLevel},
        {"players", &settings.players},
        {"pitch", &settings.pitchHz},
        {"spread", &settings.pitchSpreadHz},
        {"zero-beat", &settings.zeroBeatPercent},
        {"levels", &settings.levelSpreadDb},
        {"filter", &settings.filterHz},
        {"fading", &settings.fadingDb},
        {"flutter", &settings.flutterPercent},
        {"crashes", &settings.crashesPerMinute},
        {"nearby", &settings.nearbyLevel},
        {"hand-sent", &settings.handSentPercent},
        {"faults", &settings.keyFaultPercent},
    };
    for (const auto &[name, value] : numbers) {
        const auto text = args.option(QLatin1String(name));
        // The first option that does not parse ends reading with its message; fields read before
        // it are already changed in settings.
        if (text && !parseNumber(*text, value))
            return QStringLiteral("--%1 wants a whole number, not \"%2\"").arg(QLatin1String(name), *text);
    }
    // A range option sets both fields at once, so --wpm 25 gives minWpm and maxWpm both 25.
    const std::tuple<const char *, int *, int *> ranges[] = {
        {"wpm", &settings.minWpm, &settings.maxWpm},
        {"group", &settings.minGroup, &settings.maxGroup},
    };
    for (const auto &[name, low, high] : ranges) {
        const auto text = args.option(QLatin1String(name));
        if (text && !parseRange(*text, low, high))
            return QStringLiteral("--%1 wants MIN-MAX, not \"%2\"").arg(QLatin1String(name), *text);
    }
    // The finished settings are judged as a whole, after every option is in; empty text means
    // readSettings found no problem.
    return settings.problem();
}

// Example: range(20, 26) gives "20-26", the form that parseRange reads back.
QString range(int low, int high)
{
    return QStringLiteral("%1-%2").arg(low).arg(high);
}

QString presetList()
{
    QStringList lines;
    for (const TPileupPreset &preset : PileupPresets())
        lines << QStringLiteral("  %1 %2.").arg(preset.key + u':', -12).arg(preset.description);
    return lines.join(u'\n');
}

QList<QCommandLineOption> options()
{
    // The defaults shown are the generator's own (the club-night preset).
    const TPileupSettings defaults;
    const auto option = [](const char *name, const char *valueName, const char *description, const QString &fallback) {
        return QCommandLineOption(QLatin1String(name),
                                  QStringLiteral("%1 (default %2).").arg(QLatin1String(description), fallback),
                                  QLatin1String(valueName));
    };
    const auto number = [](int value) { return QString::number(value); };
    return {
        QCommandLineOption(QStringLiteral("preset"),
                           QStringLiteral("Start from a difficulty: gentle, club-night, contest or zero-beat "
                                          "(default club-night); the options below change it."),
                           QStringLiteral("NAME")),
        option("seed", "N", "The same seed gives the same files, byte for byte", number(int(defaults.seed))),
        option("calls", "N", "Callers in the audio", QStringLiteral("as many as fit")),
        option("calls-from", "FILE", "Draw the callers from a club's list, one call a line",
               QStringLiteral("made-up calls")),
        option("length", "SECONDS", "Length of the audio", number(defaults.lengthSeconds)),
        option("intro", "SECONDS", "The introduction before the first caller", number(defaults.introSeconds)),
        option("wpm", "MIN-MAX", "Speeds of the callers", range(defaults.minWpm, defaults.maxWpm)),
        option("group", "MIN-MAX", "Stations calling at once", range(defaults.minGroup, defaults.maxGroup)),
        option("pitch", "HZ", "The running station's pitch, on which the receiver is tuned", number(defaults.pitchHz)),
        option("spread", "HZ", "How far from that pitch the callers may be, at most half the filter",
               number(defaults.pitchSpreadHz)),
        option("zero-beat", "PERCENT", "Callers that come within 10 Hz of another", number(defaults.zeroBeatPercent)),
        option("levels", "DB", "How much weaker than the loudest caller the weakest may be",
               number(defaults.levelSpreadDb)),
        option("filter", "HZ", "The receiver filter's width, for example 250, 500 or 800", number(defaults.filterHz)),
        option("noise", "LEVEL", "Band noise from 0 to 10", number(defaults.noiseLevel)),
        option("fading", "DB", "The deepest fade of a caller, 0 for none", number(defaults.fadingDb)),
        option("flutter", "PERCENT", "Callers whose signal flutters", number(defaults.flutterPercent)),
        option("crashes", "N", "Static crashes a minute", number(defaults.crashesPerMinute)),
        option("nearby", "LEVEL", "A nearby station calling CQ, 0 (none) to 10 (as loud as the running station)",
               number(defaults.nearbyLevel)),
        option("hand-sent", "PERCENT", "Callers keying by hand, with uneven timing", number(defaults.handSentPercent)),
        option("faults", "PERCENT", "Callers with a clicky or chirpy transmitter", number(defaults.keyFaultPercent)),
        option("players", "N", "Simulated players of the on-site competition", number(defaults.players)),
        QCommandLineOption(QStringLiteral("replace"), QStringLiteral("Write over an existing pileup of that name.")),
    };
}

int runMakePileup(TCliContext &context, const TCliArgs &args)
{
    TPileupSettings settings;
    // The call list is read before readSettings. A file that cannot be read is a plain failure,
    // not a usage error.
    if (const auto file = args.option(QStringLiteral("calls-from"))) {
        QString error;
        if (!ReadCallList(*file, &settings.callList, &error)) {
            context.err << "quorvex-cli " << CommandName << ": " << error << '\n';
            return CliFailure;
        }
    }
    const QString problem = readSettings(args, settings);
    if (!problem.isEmpty())
        return cliUsageError(context, CommandName, problem);
    // --replace is a flag and takes no value; it only allows writing over an existing pileup
    // folder.
    const bool replace = args.flag(QStringLiteral("replace"));
    // The define and import dialogs' checks of the name itself, with their messages.
    const QString text = TrimmedPileupName(args.positional().first());
    // Only an empty name is reported as a usage error here. Any other name problem is left to
    // cliPileupName, which ends the command with CliFailure.
    if (PileupNameOwnProblem(text) == PileupNameTexts::NoName)
        return cliUsageError(context, CommandName, PileupNameTexts::NoName);
    const std::optional<TPileupName> name = cliPileupName(context, text);
    if (!name)
        return CliFailure;
    // The folder is built with the same programPileupFolder rule that the commit below applies
    // inside the build folder.
    const QString folder = TPileupStore(context.folders.programFolder, QString()).programPileupFolder(*name);
    // An existing pileup is kept unless --replace is given, and the message says so.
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
    // The steps run in order and stop at the first failure, whose message is left in error. The
    // score history row is put last, after commit, so the shipped history names the pileup only
    // once its folder is in place. The commit source is the pileup's path inside the build folder.
    if (!GeneratePileup(settings, &pileup, &error) || !staged.isValid(&error)
        || !WriteGeneratedPileup(staged.buildFolder(), *name, pileup, false, &row, &error)
        || !staged.commit(TPileupStore(staged.buildFolder(), QString()).programPileupFolder(*name), replace, &error)
        || !PutScoreHistoryRow(context.folders.shippedScoreHistoryFile, row, &error)) {
        context.err << "quorvex-cli " << CommandName << ": " << error << '\n';
        return CliFailure;
    }
    // Length and speeds come from the settings; the call and player counts come from what was
    // actually generated.
    context.out << "Wrote \"" << text << "\" in " << QDir::toNativeSeparators(context.folders.programFolder) << ": "
                << settings.lengthSeconds << " s, " << pileup.plan.calls.size() << " calls at " << settings.minWpm
                << '-' << settings.maxWpm << " WPM, " << pileup.runs.size() << " on-site players\n"
                << "Score history: " << row << '\n';
    return CliOk;
}

} // namespace

TCliCommand makePileupCommand()
{
    // The details text describes the layout of the answer key that scripts read and lists every
    // preset from PileupPresets().
    return {
        CommandName,
        QStringLiteral("Generate a practice pileup into the program folder."),
        QStringLiteral("Writes the audio, the valid calls, the answer key and the logs and timed scores of a\n"
                       "simulated on-site competition, and puts the pileup's row into the program folder's\n"
                       "ScoreHistory.csv.\n"
                       "\n"
                       "Presets (--preset), each a full set of the options below:\n")
            + presetList()
            + QStringLiteral("\n\n"
                             "The answer key, NAME/AnswerKey.csv beside WavesAndChecks, lists every sending in time\n"
                             "order after a header line, with CR LF line ends and no quoting:\n"
                             "  Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb\n"
                             "Second and EndSecond: the first key-down and the end of the last, in seconds from\n"
                             "the start of the audio, two decimals. Station: caller (a caller sending its call;\n"
                             "Call is that call), running (the running station; Call is its own call) or partial\n"
                             "(the running station asking for part of a call; Call is that part). PitchHz and Wpm:\n"
                             "whole numbers. LevelDb: decibels from the running station's level, one decimal.\n"
                             "A worked caller's reply, the nearby station and static crashes have no line.\n"
                             "The valid calls are exactly the callers of the key."),
        {{QStringLiteral("NAME"), QStringLiteral("The new pileup's name.")}},
        options(),
        runMakePileup,
    };
}
