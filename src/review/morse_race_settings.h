#pragma once

#include <QString>
#include <QStringList>

// The Morse Race's playback settings, kept in "MorseRaceRestart.rst" in the
// data folder as three KEY=VALUE lines.
struct TMorseRaceSettings
{
    bool wantsDoubleSpeed = false;
    bool wantsNormalSpeed = true;
    bool wantsAudioTrack = false;

    bool operator==(const TMorseRaceSettings &) const = default;
};

namespace MorseRaceKeys {
inline const QString WantsDoubleSpeed = QStringLiteral("WANTS_DOUBLE_SPEED");
inline const QString WantsNormalSpeed = QStringLiteral("WANTS_NORMAL_SPEED");
inline const QString WantsAudioTrack = QStringLiteral("WANTS_AUDIO_TRACK");
} // namespace MorseRaceKeys

// Reads the settings. A missing or unreadable file gives the defaults (normal
// speed, no audio). Otherwise keys are found in any case and order, and a flag
// is set exactly when its value is "YES" in any case, so a missing key reads as
// clear.
TMorseRaceSettings ReadMorseRaceSettings(const QString &path);

// The three lines in their fixed order.
QStringList MorseRaceSettingsLines(const TMorseRaceSettings &settings);

// Replaces the file with the three lines, CR LF after each.
bool WriteMorseRaceSettings(const QString &path, const TMorseRaceSettings &settings, QString *error = nullptr);
