/*
 * Hosts the modal paper-log window around a TPaperLogEditor made fresh by each run(). The editor
 * supplies the caption and starting lines, and the window hands it the box's current lines when
 * saving. Either save button closes the window only when its save reports no problem; any other
 * close goes through the editor's CloseQuery. An event filter on the entry box and its viewport
 * tells the editor when the player enters the box by hand, and m_closingAfterSave lets a close
 * that follows a save skip the close query.
 */
#include "paper_log_window.h"
#include "common/ui/window_placement.h"

#include "common/message_boxes.h"
#include "common/text_file.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmRevisePaperLog::TfmRevisePaperLog(IMessageBoxes &messages, QWidget *parent)
    : QDialog(parent), m_messages(messages)
{
    setObjectName(QStringLiteral("fmRevisePaperLog"));
    // Keeps only a title and a close button; closing by that button goes through reject().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    moInstruct = new QPlainTextEdit(this);
    moInstruct->setObjectName(QStringLiteral("moInstruct"));
    moInstruct->setReadOnly(true);
    moInstruct->setFocusPolicy(Qt::NoFocus);
    moInstruct->setPlainText(QStringList({
        QStringLiteral("Use this form to Enter/Revise a paper log for the selected participant"),
        QStringLiteral(" 1. Enter each copied call from the paper log on a separate line followed by Enter"),
        QStringLiteral(" 2. Use the Save for Revising button if further revisions are anticipated"),
        QStringLiteral(" 3. Use the Save for Scoring button if you are ready to score the log"),
        QStringLiteral(" 4. You can also paste lines from a text editor (e.g. Notepad)"),
    }).join(u'\n'));
    // Five text lines high, one per instruction line, plus a fixed 14 pixels.
    moInstruct->setFixedHeight(moInstruct->fontMetrics().lineSpacing() * 5 + 14);

    moCallEntry = new QPlainTextEdit(this);
    moCallEntry->setObjectName(QStringLiteral("moCallEntry"));
    moCallEntry->installEventFilter(this);
    // Mouse presses arrive at the viewport while keys and focus arrive at the box itself, so both
    // are watched.
    moCallEntry->viewport()->installEventFilter(this);
    QFont entryFont = moCallEntry->font();
    entryFont.setStyleHint(QFont::Monospace);
    entryFont.setFamily(QStringLiteral("monospace"));
    // Calls are shown in a monospace font 1.2 times the default size.
    entryFont.setPointSizeF(entryFont.pointSizeF() * 1.2);
    moCallEntry->setFont(entryFont);

    bnSaveToRevise = new QPushButton(QStringLiteral("Save for Revising"), this);
    bnSaveToRevise->setObjectName(QStringLiteral("bnSaveToRevise"));
    bnSaveToRevise->setToolTip(QStringLiteral("Saves calls for continued revision"));
    bnSaveScoring = new QPushButton(QStringLiteral("Save for Scoring"), this);
    bnSaveScoring->setObjectName(QStringLiteral("bnSaveScoring"));
    bnSaveScoring->setToolTip(QStringLiteral("Saves a copy for scoring and one for continued revision"));
    // Neither button becomes a default button for the dialog.
    bnSaveToRevise->setAutoDefault(false);
    bnSaveScoring->setAutoDefault(false);
    connect(bnSaveToRevise, &QPushButton::clicked, this, &TfmRevisePaperLog::bnSaveToReviseClick);
    connect(bnSaveScoring, &QPushButton::clicked, this, &TfmRevisePaperLog::bnSaveScoringClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnSaveToRevise);
    buttons->addWidget(bnSaveScoring);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(moInstruct);
    layout->addWidget(moCallEntry, 1);
    layout->addLayout(buttons);
    setFixedSizeAtLeast(this, QSize(560, 480));
}

bool TfmRevisePaperLog::run(const QString &logName, const QString &paperLogPath, const QString &computerLogPath)
{
    // A new editor per showing, so nothing from an earlier log remains.
    m_editor = std::make_unique<TPaperLogEditor>(logName, paperLogPath, computerLogPath);
    m_closingAfterSave = false;
    setWindowTitle(m_editor->caption());
    // The editor's starting lines fill the box one per line.
    moCallEntry->setPlainText(m_editor->Activate().join(u'\n'));
    // setFocus() gives no mouse or Tab reason, so the event filter does not count this as editing.
    moCallEntry->setFocus();
    exec();
    return m_editor->isSavedForScoring();
}

QStringList TfmRevisePaperLog::lines() const
{
    // The whole box is split into lines on every save or close, so pasted text counts the same as
    // typed text.
    return splitTextLines(moCallEntry->toPlainText());
}

bool TfmRevisePaperLog::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the box by hand (a click, Tab, a key) counts as editing; the
    // focus it gets when the window opens does not.
    bool entered = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    // For focus events only the reason decides: a click, Tab or Backtab counts, while focus from
    // code or window activation does not.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        entered = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    }
    // No editor exists before the first run(), so events then are ignored.
    if (m_editor && entered)
        m_editor->MarkEdited();
    // The event is passed on, never consumed, so the box still handles it.
    return QDialog::eventFilter(watched, event);
}

void TfmRevisePaperLog::bnSaveToReviseClick()
{
    // When ShowIfProblem returns false the window stays open with the lines as they are.
    if (!ShowIfProblem(m_messages, m_editor->SaveForRevising(lines())))
        return;
    // Set before accept() so reject() lets any close that follows through without asking.
    m_closingAfterSave = true;
    accept();
}

void TfmRevisePaperLog::bnSaveScoringClick()
{
    if (!ShowIfProblem(m_messages, m_editor->SaveForScoring(lines())))
        return;
    m_closingAfterSave = true;
    accept();
}

void TfmRevisePaperLog::reject()
{
    // Without an editor there is nothing to query, so the window closes at once.
    if (m_closingAfterSave || !m_editor) {
        QDialog::reject();
        return;
    }
    // CloseQuery gets the current lines and the message boxes, so it can ask the player before
    // closing.
    const TResult<bool> mayClose = m_editor->CloseQuery(lines(), m_messages);
    // The window closes only when the query raised no problem and its answer is true.
    if (ShowIfProblem(m_messages, mayClose) && *mayClose)
        QDialog::reject();
}
