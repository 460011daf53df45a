#pragma once

#include <QString>

#include <optional>

class IAudioPlayer;

// The intro skip field holds two digit positions; a position left empty is a
// blank. The counter shows at most 99, the most the field can hold: an intro
// that long is skipped only up to there.
inline constexpr int MaxIntroSkipSeconds = 99;
QString IntroFieldText(int seconds);

// Listening to a pileup's audio to find where its introduction ends: the user
// starts the audio, a one-second timer counts the seconds into the intro skip
// field, and the user stops the audio where the calling begins. The dialog
// forwards its buttons, its file field and its timer here and enables Start
// and Stop as canStart() and canStop() say.
class TIntroListener
{
public:
    explicit TIntroListener(IAudioPlayer &player);

    // A new audio file was named (typed, picked or found in a tree): playing
    // stops, and the file is measured. Gives the text of the length panel.
    // Only a file that was measured can be played.
    QString setAudioFile(const QString &file);

    const QString &audioFile() const { return m_audioFile; }
    bool canStart() const { return !m_audioFile.isEmpty() && !m_playing; }
    bool canStop() const { return m_playing; }
    // The one-second timer runs exactly while this is true.
    bool isPlaying() const { return m_playing; }
    int listenSeconds() const { return m_listenSeconds; }

    // Plays the audio from its start and counts from 0. False (with the
    // player's reason) when it cannot be opened.
    bool start(QString *error = nullptr);
    // Stops the audio and the count; the field keeps the count shown last.
    void stop();

    // A tick of the timer: one second more, and the field's new text. When
    // the audio has played to its end the listening stops instead and there
    // is no new text.
    std::optional<QString> tick();

private:
    IAudioPlayer &m_player;
    QString m_audioFile;
    bool m_playing = false;
    int m_listenSeconds = 0;
};
