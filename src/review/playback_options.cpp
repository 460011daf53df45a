/*
 * Keeps the menu checks, the audio item's enabled state, the status texts and the saved flags in
 * step. Every entry point sets the checks, then offerAudioAtNormalSpeed enables audio only at
 * normal speed, and showSettings derives the texts and rewrites m_settings from the checks alone.
 */
#include "playback_options.h"

void TPlaybackOptions::applySettings(const TMorseRaceSettings &settings)
{
    m_settings = settings;
    // Both speeds or neither give normal speed; only double speed on its own gives double.
    const bool normal = settings.wantsNormalSpeed || !settings.wantsDoubleSpeed;
    m_normalSpeed.checked = normal;
    m_doubleSpeed.checked = !normal;
    m_includeAudioTrack.checked = normal && settings.wantsAudioTrack;
    offerAudioAtNormalSpeed();
    showSettings();
}

void TPlaybackOptions::clickNormalSpeed()
{
    // Clicking a checked Normal Speed leaves it checked. Clicking it at double speed switches
    // back, with audio still clear from the double-speed choice.
    if (m_normalSpeed.checked) {
        m_includeAudioTrack.enabled = true;
        m_doubleSpeed.checked = false;
    } else {
        m_doubleSpeed.checked = false;
        m_normalSpeed.checked = true;
    }
    offerAudioAtNormalSpeed();
    showSettings();
}

void TPlaybackOptions::clickDoubleSpeed()
{
    // Clicking a checked Double Speed goes back to normal rather than leaving no speed checked.
    if (m_doubleSpeed.checked) {
        m_doubleSpeed.checked = false;
        m_normalSpeed.checked = true;
    } else {
        m_doubleSpeed.checked = true;
        m_normalSpeed.checked = false;
        m_includeAudioTrack.checked = false;
    }
    offerAudioAtNormalSpeed();
    showSettings();
}

void TPlaybackOptions::clickIncludeAudioTrack()
{
    if (!m_includeAudioTrack.enabled)
        return;
    m_includeAudioTrack.checked = !m_includeAudioTrack.checked;
    showSettings();
}

void TPlaybackOptions::offerAudioAtNormalSpeed()
{
    m_includeAudioTrack.enabled = m_normalSpeed.checked;
}

void TPlaybackOptions::showSettings()
{
    // Every entry point leaves exactly one speed checked, so one branch always runs and m_settings
    // never names both speeds.
    if (m_normalSpeed.checked) {
        m_speedText = PlaybackTexts::SpeedNormal;
        m_audioText = m_includeAudioTrack.checked ? PlaybackTexts::AudioOn : PlaybackTexts::AudioOff;
        m_settings = {false, true, m_includeAudioTrack.checked};
    } else if (m_doubleSpeed.checked) {
        m_speedText = PlaybackTexts::SpeedDouble;
        m_audioText = PlaybackTexts::AudioOff;
        m_settings = {true, false, false};
    }
}
