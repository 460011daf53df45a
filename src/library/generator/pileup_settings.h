#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The audio of generated pileups: 16-bit mono samples at 8000 Hz, plenty for
// a receiver's audio and small enough to ship.
constexpr int PileupSampleRate = 8000;

// What a generated pileup is asked to be. The defaults are the "Club Night"
// preset.
struct TPileupSettings
{
    quint64 seed = 1;
    // Callers in the audio; 0 fills the length with as many as fit.
    int callCount = 0;
    int lengthSeconds = 300;
    // The introduction before the calling begins, ending with the running
    // station's CQ; its length is the score history's skip seconds.
    int introSeconds = 20;
    int minWpm = 22;
    int maxWpm = 28;
    // Stations calling at once.
    int minGroup = 2;
    int maxGroup = 4;
    // The running station's pitch, on which the receiver is tuned, and how
    // far from it the callers may be (at most half the filter's width).
    int pitchHz = 600;
    int pitchSpreadHz = 200;
    // The share of callers that come within 10 Hz of another one calling.
    int zeroBeatPercent = 5;
    // How much weaker than the loudest caller the weakest may be.
    int levelSpreadDb = 18;
    // The receiver's band-pass filter, its width between the -3 dB points.
    int filterHz = 500;
    // Band noise from 0 (none) to 10 (heavy), drifting slowly.
    int noiseLevel = 3;
    // The deepest fade of a caller's signal; 0 for none.
    int fadingDb = 12;
    // The share of callers whose signal flutters (a fast, shallow fading).
    int flutterPercent = 5;
    // Static crashes a minute.
    int crashesPerMinute = 2;
    // A nearby station calling CQ: 0 for none, up to 10, as loud as the
    // running station.
    int nearbyLevel = 2;
    // The share of callers sending by hand (uneven timing), and of callers
    // with a clicky or chirpy transmitter.
    int handSentPercent = 15;
    int keyFaultPercent = 5;
    // Simulated players of the on-site competition.
    int players = 10;
    // When not empty, the callers are drawn from these calls (a club's list).
    QStringList callList;

    // What is wrong with the settings, or empty text when nothing is.
    QString problem() const;

    bool operator==(const TPileupSettings &) const = default;
};

// A named difficulty: every setting of it is visible and can be changed.
struct TPileupPreset
{
    QString key;     // for the command line: "club-night"
    QString caption; // for the window: "Club Night"
    QString description;
    TPileupSettings settings;
};

// Gentle, Club Night, Contest and Zero Beat, from the easiest.
const QList<TPileupPreset> &PileupPresets();
// The preset with this key or caption (letter case, blanks and hyphens do not
// matter), or nullptr.
const TPileupPreset *FindPileupPreset(const QString &name);
// Changes the settings to the preset's difficulty, keeping what is not a
// matter of difficulty: the seed, the number of calls, the length, the
// introduction, the players and the call list.
void ApplyPileupPreset(const TPileupPreset &preset, TPileupSettings &settings);
// The preset whose difficulty the settings have, or nullptr.
const TPileupPreset *MatchingPileupPreset(const TPileupSettings &settings);
