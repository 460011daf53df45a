/*
 * Formats the intro skip count and drives its listening session through the shared audio player,
 * which is opened for measuring or playing and closed again each time.
 */
#include "intro_listener.h"

#include "audio/audio_player.h"
#include "library/pileup_file_panels.h"

#include <algorithm>

QString IntroFieldText(int seconds)
{
    // Out-of-range counts are held to 0..99 and padded to two positions: 7 gives "7 ", 120 gives
    // "99".
    const int shown = std::clamp(seconds, 0, MaxIntroSkipSeconds);
    return QString::number(shown).leftJustified(2, u' ');
}

TIntroListener::TIntroListener(IAudioPlayer &player) : m_player(player) {}

QString TIntroListener::setAudioFile(const QString &file)
{
    stop();
    // Cleared before measuring, so a file that fails leaves nothing to start.
    m_audioFile.clear();
    if (!NamesExistingFile(file))
        return FilePanelTexts::NoAudio;
    if (!m_player.open(file))
        return FilePanelTexts::AudioNotPlayable;
    const qint64 length = m_player.lengthMs();
    // Opened only to read the length; start() opens the file again.
    m_player.close();
    m_audioFile = file;
    return AudioLengthPanelText(length);
}

bool TIntroListener::start(QString *error)
{
    if (!canStart())
        return false;
    if (!m_player.open(m_audioFile, error))
        return false;
    m_player.setStartMs(0);
    m_player.play();
    m_playing = true;
    m_listenSeconds = 0;
    return true;
}

void TIntroListener::stop()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_player.stop();
    m_player.rewind();
    m_player.close();
}

std::optional<QString> TIntroListener::tick()
{
    if (!m_playing)
        return std::nullopt;
    if (!m_player.isPlaying()) {
        // The audio ended on its own; stopping clears m_playing, so the timer stops too.
        stop();
        return std::nullopt;
    }
    ++m_listenSeconds;
    return IntroFieldText(m_listenSeconds);
}
