#pragma once

#include "library/intro_listener.h"

#include <QGroupBox>

class IAudioPlayer;
class IMessageBoxes;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The listening group of the define and import dialogs: Start Audio, Stop
// Audio and the two-digit intro skip field that the one-second timer fills.
// It shows what TIntroListener says and forwards its buttons and ticks there.
class TIntroSkipGroup : public QGroupBox
{
    Q_OBJECT

public:
    TIntroSkipGroup(IAudioPlayer &audio, IMessageBoxes &messages, QWidget *parent = nullptr);

    // A new audio file: playing stops and the file is measured. Gives the
    // text of the length panel.
    QString setAudioFile(const QString &file);
    // Stops the audio and the counter (the dialog closes).
    void stopListening();
    // The field as it stands: always two characters, a blank where empty.
    QString skipText() const;

    TIntroListener &listener() { return m_listener; }

public Q_SLOTS:
    void bnStartAudioClick();
    void bnStopAudioClick();
    void tmSkipSecsTimer();

private:
    QPushButton *bnStartAudio;
    QPushButton *bnStopAudio;
    QLabel *lblSkipSecs;
    QLineEdit *mebSkipSecs;
    QTimer *tmSkipSecs;

    void showState();

    IMessageBoxes &m_messages;
    TIntroListener m_listener;
};
