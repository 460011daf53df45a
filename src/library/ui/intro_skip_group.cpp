/*
 * Builds the group box with Start and Stop buttons and the two-digit intro skip field, and drives
 * it from an intro listener. Every action (a new audio file, start, stop, a timer tick) goes to
 * m_listener first; showState then enables the buttons from what the listener allows and runs the
 * one-second timer exactly while it plays. Each tick writes the listener's text, when it gives
 * one, into the skip field, so the field follows the audio.
 */
#include "intro_skip_group.h"

#include "common/message_boxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString GroupCaption =
    QStringLiteral("Use the Start/Stop buttons to listen to the audio and  set the seconds of intro to skip");

} // namespace

TIntroSkipGroup::TIntroSkipGroup(IAudioPlayer &audio, IMessageBoxes &messages, QWidget *parent)
    : QGroupBox(GroupCaption, parent), m_messages(messages), m_listener(audio)
{
    bnStartAudio = new QPushButton(QStringLiteral("Start Audio"), this);
    bnStartAudio->setObjectName(QStringLiteral("bnStartAudio"));
    bnStopAudio = new QPushButton(QStringLiteral("Stop Audio"), this);
    bnStopAudio->setObjectName(QStringLiteral("bnStopAudio"));
    for (QPushButton *button : {bnStartAudio, bnStopAudio}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(100);
    }
    connect(bnStartAudio, &QPushButton::clicked, this, &TIntroSkipGroup::bnStartAudioClick);
    connect(bnStopAudio, &QPushButton::clicked, this, &TIntroSkipGroup::bnStopAudioClick);

    mebSkipSecs = new QLineEdit(this);
    mebSkipSecs->setObjectName(QStringLiteral("mebSkipSecs"));
    // Mask "99": two digits, neither required; the display text shows a blank for each unfilled
    // place, so skipText always has two characters.
    mebSkipSecs->setInputMask(QStringLiteral("99"));
    mebSkipSecs->setAlignment(Qt::AlignCenter);
    // Wide enough for three zeros plus 16 pixels for the frame.
    mebSkipSecs->setFixedWidth(mebSkipSecs->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    lblSkipSecs = new QLabel(QStringLiteral("Intro Skip Secs"), this);
    lblSkipSecs->setObjectName(QStringLiteral("lblSkipSecs"));
    lblSkipSecs->setBuddy(mebSkipSecs);

    tmSkipSecs = new QTimer(this);
    tmSkipSecs->setObjectName(QStringLiteral("tmSkipSecs"));
    // One tick a second; showState alone starts and stops the timer.
    tmSkipSecs->setInterval(1000);
    connect(tmSkipSecs, &QTimer::timeout, this, &TIntroSkipGroup::tmSkipSecsTimer);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(bnStartAudio);
    layout->addWidget(bnStopAudio);
    layout->addStretch();
    layout->addWidget(lblSkipSecs);
    layout->addWidget(mebSkipSecs);
    // Buttons and timer match the listener from the first show.
    showState();
}

QString TIntroSkipGroup::setAudioFile(const QString &file)
{
    // The panel text goes back to the dialog; showState follows because a new file changes what
    // can start and stop.
    const QString panelText = m_listener.setAudioFile(file);
    showState();
    return panelText;
}

void TIntroSkipGroup::stopListening()
{
    m_listener.stop();
    showState();
}

QString TIntroSkipGroup::skipText() const
{
    return mebSkipSecs->displayText();
}

void TIntroSkipGroup::bnStartAudioClick()
{
    QString error;
    // An error is shown only when start fails with a reason; a failure without one stays silent.
    if (!m_listener.start(&error) && !error.isEmpty())
        m_messages.showError(error);
    showState();
}

void TIntroSkipGroup::bnStopAudioClick()
{
    stopListening();
}

void TIntroSkipGroup::tmSkipSecsTimer()
{
    // A tick may give nothing, and the field then keeps its digits; text it does give is trimmed
    // of blanks first.
    if (const std::optional<QString> text = m_listener.tick())
        mebSkipSecs->setText(text->trimmed());
    showState();
}

void TIntroSkipGroup::showState()
{
    bnStartAudio->setEnabled(m_listener.canStart());
    bnStopAudio->setEnabled(m_listener.canStop());
    // Started only when idle: QTimer::start on a running timer restarts it, which would push each
    // next tick a full second away.
    if (m_listener.isPlaying() && !tmSkipSecs->isActive())
        tmSkipSecs->start();
    else if (!m_listener.isPlaying())
        tmSkipSecs->stop();
}
