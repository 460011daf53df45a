/*
 * Checks pileup settings against their allowed ranges and keeps the four named difficulty presets,
 * which can be found by a loosened name, applied to settings, or recognised in them. Applying and
 * matching both go through copyDifficulty, which takes every field from the preset except the
 * seed, call count, length, introduction, players and call list, so a field added to
 * TPileupSettings counts as difficulty unless it is put back there. problem() reports only the
 * first rule that fails, in the order the checks are written.
 */
#include "pileup_settings.h"

#include "call_sign_generator.h"

namespace {

// Inclusive at both ends; when low exceeds high nothing passes.
bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Fields not set in a preset keep TPileupSettings' defaults, pitchHz 600 among them, and are still
// copied over as difficulty.
TPileupSettings gentle()
{
    TPileupSettings s;
    s.minWpm = 18;
    s.maxWpm = 24;
    s.minGroup = 1;
    s.maxGroup = 3;
    s.pitchSpreadHz = 300;
    s.zeroBeatPercent = 0;
    s.levelSpreadDb = 10;
    s.filterHz = 800;
    s.noiseLevel = 2;
    s.fadingDb = 6;
    s.flutterPercent = 0;
    s.crashesPerMinute = 0;
    s.nearbyLevel = 0;
    s.handSentPercent = 10;
    s.keyFaultPercent = 0;
    return s;
}

TPileupSettings contest()
{
    TPileupSettings s;
    s.minWpm = 28;
    s.maxWpm = 38;
    s.minGroup = 2;
    s.maxGroup = 6;
    s.pitchSpreadHz = 220;
    s.zeroBeatPercent = 12;
    s.levelSpreadDb = 25;
    s.filterHz = 500;
    s.noiseLevel = 4;
    s.fadingDb = 22;
    s.flutterPercent = 10;
    s.crashesPerMinute = 6;
    s.nearbyLevel = 4;
    s.handSentPercent = 10;
    s.keyFaultPercent = 8;
    return s;
}

TPileupSettings zeroBeat()
{
    TPileupSettings s;
    s.minWpm = 26;
    s.maxWpm = 34;
    s.minGroup = 3;
    s.maxGroup = 6;
    s.pitchSpreadHz = 60;
    s.zeroBeatPercent = 50;
    s.levelSpreadDb = 20;
    s.filterHz = 250;
    s.noiseLevel = 3;
    s.fadingDb = 15;
    s.flutterPercent = 5;
    s.crashesPerMinute = 3;
    s.nearbyLevel = 0;
    s.handSentPercent = 10;
    s.keyFaultPercent = 5;
    return s;
}

// Letter case, blanks and hyphens do not matter in a preset's name.
QString looseName(const QString &name)
{
    QString loose;
    for (const QChar c : name) {
        // Only letters and digits are kept, lowercased: "Club Night" and "club-night" both become
        // "clubnight".
        if (c.isLetterOrNumber())
            loose += c.toLower();
    }
    return loose;
}

// The settings that make a pileup hard or easy; the rest say how long it is
// and where its calls come from.
void copyDifficulty(const TPileupSettings &from, TPileupSettings &to)
{
    // The target is copied first because the whole preset is assigned over it; the kept fields are
    // then put back from that copy.
    const TPileupSettings keep = to;
    to = from;
    to.seed = keep.seed;
    to.callCount = keep.callCount;
    to.lengthSeconds = keep.lengthSeconds;
    to.introSeconds = keep.introSeconds;
    to.players = keep.players;
    to.callList = keep.callList;
}

} // namespace

QString TPileupSettings::problem() const
{
    if (!within(lengthSeconds, 30, 3600))
        return QStringLiteral("the length must be 30 to 3600 seconds");
    // Two digits, as the score history's skip field holds them.
    if (!within(introSeconds, 10, 99))
        return QStringLiteral("the introduction must be 10 to 99 seconds");
    // An introduction of 99 seconds needs a length of at least 119; with the shortest introduction
    // of 10 the first check's minimum of 30 already suffices.
    if (lengthSeconds < introSeconds + 20)
        return QStringLiteral("the length must leave at least 20 seconds after the introduction");
    if (!within(minWpm, 10, 60) || !within(maxWpm, minWpm, 60))
        return QStringLiteral("the speeds must be 10 to 60 WPM, the lower first");
    if (!within(minGroup, 1, 8) || !within(maxGroup, minGroup, 8))
        return QStringLiteral("the stations calling at once must be 1 to 8, the lower first");
    if (!within(filterHz, 150, 2000))
        return QStringLiteral("the filter must be 150 to 2000 Hz wide");
    // Example: pitch 600 with a 500 Hz filter spans 350 to 850 Hz and passes; pitch 300 with a 500
    // Hz filter reaches down to 50 Hz and fails.
    if (!within(pitchHz, 300, 1200) || pitchHz - filterHz / 2 < 100 || pitchHz + filterHz / 2 > 3000)
        return QStringLiteral("the pitch must be 300 to 1200 Hz, and the filter around it must stay within 100 to 3000 Hz");
    // Half the width is an integer division: a 251 Hz filter allows a spread of up to 125 Hz.
    if (!within(pitchSpreadHz, 0, filterHz / 2))
        return QStringLiteral("the pitch spread must be 0 Hz up to half the filter's width");
    if (!within(zeroBeatPercent, 0, 100))
        return QStringLiteral("the zero-beat share must be 0 to 100 %");
    if (!within(levelSpreadDb, 0, 40))
        return QStringLiteral("the level spread must be 0 to 40 dB");
    if (!within(noiseLevel, 0, 10))
        return QStringLiteral("the noise must be 0 to 10");
    if (!within(fadingDb, 0, 30))
        return QStringLiteral("the fading must be 0 to 30 dB");
    if (!within(flutterPercent, 0, 100))
        return QStringLiteral("the flutter share must be 0 to 100 %");
    if (!within(crashesPerMinute, 0, 60))
        return QStringLiteral("the static crashes must be 0 to 60 a minute");
    if (!within(nearbyLevel, 0, 10))
        return QStringLiteral("the nearby station must be 0 (none) to 10");
    if (!within(handSentPercent, 0, 100))
        return QStringLiteral("the hand-sent share must be 0 to 100 %");
    if (!within(keyFaultPercent, 0, 100))
        return QStringLiteral("the clicky or chirpy share must be 0 to 100 %");
    if (!within(callCount, 0, 2000))
        return QStringLiteral("the number of calls must be 1 to 2000 (0: as many as fit)");
    if (!within(players, 1, 99))
        return QStringLiteral("the number of players must be 1 to 99");
    // The first call that CallSignProblem rejects is reported together with its text.
    for (const QString &call : callList) {
        const QString problem = CallSignProblem(call);
        if (!problem.isEmpty())
            return QStringLiteral("the call list's \"%1\": %2").arg(call, problem);
    }
    return {};
}

const QList<TPileupPreset> &PileupPresets()
{
    // Built once, on the first call, so the pointers the two finders return stay valid while the
    // program runs.
    static const QList<TPileupPreset> presets = {
        {QStringLiteral("gentle"), QStringLiteral("Gentle"),
         QStringLiteral("Slow and few callers, wide filter, little noise, no interference"), gentle()},
        {QStringLiteral("club-night"), QStringLiteral("Club Night"),
         QStringLiteral("A lively evening: a few callers at once, some fading, a little interference"),
         TPileupSettings()},
        {QStringLiteral("contest"), QStringLiteral("Contest"),
         QStringLiteral("Fast and crowded: deep fading, static, a nearby station calling CQ"), contest()},
        {QStringLiteral("zero-beat"), QStringLiteral("Zero Beat"),
         QStringLiteral("Callers piled on the running station's pitch behind a narrow filter"), zeroBeat()},
    };
    return presets;
}

const TPileupPreset *FindPileupPreset(const QString &name)
{
    for (const TPileupPreset &preset : PileupPresets()) {
        // Only the key is compared, but each caption loosens to the same text as its key, so a
        // caption is found too.
        if (looseName(name) == looseName(preset.key))
            return &preset;
    }
    return nullptr;
}

void ApplyPileupPreset(const TPileupPreset &preset, TPileupSettings &settings)
{
    copyDifficulty(preset.settings, settings);
}

const TPileupPreset *MatchingPileupPreset(const TPileupSettings &settings)
{
    for (const TPileupPreset &preset : PileupPresets()) {
        // The settings' own non-difficulty fields go back into the copy, so the defaulted
        // operator== fails on any difficulty field that differs, pitchHz included; the first
        // preset in list order that matches is returned.
        TPileupSettings difficulty = settings;
        copyDifficulty(preset.settings, difficulty);
        if (difficulty == settings)
            return &preset;
    }
    return nullptr;
}
