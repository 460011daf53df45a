#pragma once

#include "review/morse_race_settings.h"

#include <QString>

// A pop-up menu item as the window shows it.
struct TMenuItemState
{
    bool checked = false;
    bool enabled = true;
};

// The Morse Race's playback options: the three items of its pop-up menu
// ("Normal Speed", "2 x Normal Speed", "Include Audio Track"), the two status
// texts and the flags kept in the settings file. The items do not check
// themselves; only these rules change them, so the audio track is offered only
// at normal speed and double speed always runs silent.
class TPlaybackOptions
{
public:
    static constexpr int NormalIntervalMs = 1000;
    static constexpr int DoubleSpeedIntervalMs = 500;

    TPlaybackOptions() { applySettings(TMorseRaceSettings()); }

    // Checks the items from the flags read at activation and shows them. A file
    // that names both speeds, neither, or audio at double speed cannot be
    // shown as it stands, so it opens at normal speed (both or neither) and
    // silent at double speed: what the status bar says is what the race does.
    void applySettings(const TMorseRaceSettings &settings);

    void clickNormalSpeed();
    void clickDoubleSpeed();
    // A disabled item cannot be clicked; the click is ignored.
    void clickIncludeAudioTrack();

    const TMenuItemState &normalSpeed() const { return m_normalSpeed; }
    const TMenuItemState &doubleSpeed() const { return m_doubleSpeed; }
    const TMenuItemState &includeAudioTrack() const { return m_includeAudioTrack; }

    // Status bar panels 0 and 1.
    const QString &speedText() const { return m_speedText; }
    const QString &audioText() const { return m_audioText; }

    // The flags written to the settings file when the window closes.
    const TMorseRaceSettings &settings() const { return m_settings; }

    int timerIntervalMs() const { return m_doubleSpeed.checked ? DoubleSpeedIntervalMs : NormalIntervalMs; }
    bool includesAudio() const { return m_includeAudioTrack.checked; }

private:
    void offerAudioAtNormalSpeed();
    void showSettings();

    TMenuItemState m_normalSpeed;
    TMenuItemState m_doubleSpeed;
    TMenuItemState m_includeAudioTrack;
    QString m_speedText;
    QString m_audioText;
    TMorseRaceSettings m_settings;
};

namespace PlaybackTexts {
inline const QString NormalSpeed = QStringLiteral("Normal Speed");
inline const QString DoubleSpeed = QStringLiteral("2 x Normal Speed");
inline const QString IncludeAudioTrack = QStringLiteral("Include Audio Track");
inline const QString SpeedNormal = QStringLiteral("Speed: Normal");
inline const QString SpeedDouble = QStringLiteral("Speed: 2 x Normal");
inline const QString AudioOn = QStringLiteral("Audio: On");
inline const QString AudioOff = QStringLiteral("Audio: Off");
inline const QString StatusHint = QStringLiteral("Right click to change these settings");
} // namespace PlaybackTexts
