/*
 * Builds and runs the dialog that collects a new pileup's name, valid-calls file, audio file and
 * intro skip. run() stores the taken names and browse folder, resets the acceptance flag and the
 * file panels, empties the name field and blocks in exec(). It returns definition() only when
 * bnApplyClick found no problem and accepted. Edits to the file fields update the panels bar: the
 * calls text through ValidCallsPanelText, the audio text through the intro skip group's
 * setAudioFile. done() stops the group's listening on every kind of close.
 */
#include "define_pileup_dialog.h"

#include "common/message_boxes.h"
#include "common/ui/window_placement.h"
#include "library/pileup_file_panels.h"
#include "store/pileup_name_check.h"
#include "library/ui/file_panels_bar.h"
#include "library/ui/intro_skip_group.h"

#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each extension is listed in both letter cases so that files with either case match.
const QString ValidCallsFilter = QStringLiteral("Text files (*.txt *.TXT);;Any file (*)");
const QString AudioFilter = QStringLiteral("Wave files (*.wav *.WAV);;MP3 files (*.mp3 *.MP3)");

QString openFileDialog(QWidget *parent, const QString &startFolder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), startFolder, filter);
}

QLineEdit *entryField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

QPushButton *browseButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("Browse"), parent);
    button->setObjectName(name);
    // Not auto-default, so Enter in an entry field does not open a picker.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfmDefinePileup::TfmDefinePileup(IMessageBoxes &messages, IAudioPlayer &audio, QWidget *parent)
    : QDialog(parent), chooseOpenFile(openFileDialog), m_messages(messages)
{
    setObjectName(QStringLiteral("fmDefinePileup"));
    setWindowTitle(QStringLiteral("Defining a new Pileup"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    GroupBox1 = new TIntroSkipGroup(audio, messages, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    sbarFiles = new TFilePanelsBar(this);

    ArrangeListeningDialog(this, buildEntries(), GroupBox1, buildButtons(), sbarFiles);
}

QWidget *TfmDefinePileup::buildEntries()
{
    auto *entries = new QWidget(this);
    ebPileupName = entryField(QStringLiteral("ebPileupName"), entries);
    // The prompt fills the field until the user moves into it. PileupNameProblem treats that text
    // as no name, so a form left with it is refused.
    ebPileupName->setText(PileupNameTexts::Prompt);
    ebPileupName->setPlaceholderText(PileupNameTexts::Prompt);
    // The dialog watches this field's focus events in eventFilter to empty it.
    ebPileupName->installEventFilter(this);
    ebValidCalls = entryField(QStringLiteral("ebValidCalls"), entries);
    ebAudioFile = entryField(QStringLiteral("ebAudioFile"), entries);
    bnBrowseCalls = browseButton(QStringLiteral("bnBrowseCalls"), entries);
    bnBrowseAudio = browseButton(QStringLiteral("bnBrowseAudio"), entries);
    lblPileupName = new QLabel(QStringLiteral("Name of Pileup"), entries);
    lblPileupName->setObjectName(QStringLiteral("lblPileupName"));
    lblValidCalls = new QLabel(QStringLiteral("Valid Calls File"), entries);
    lblValidCalls->setObjectName(QStringLiteral("lblValidCalls"));
    lblAudioFile = new QLabel(QStringLiteral("Audio File"), entries);
    lblAudioFile->setObjectName(QStringLiteral("lblAudioFile"));
    lblPileupName->setBuddy(ebPileupName);
    lblValidCalls->setBuddy(ebValidCalls);
    lblAudioFile->setBuddy(ebAudioFile);

    auto *grid = new QGridLayout(entries);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->addWidget(lblPileupName, 0, 0);
    grid->addWidget(ebPileupName, 1, 0);
    // Rows 2 and 5 are spacers of at least 6 pixels between the three label and field pairs.
    // Column 1 holds the Browse buttons, and column 0 takes the spare width.
    grid->setRowMinimumHeight(2, 6);
    grid->addWidget(lblValidCalls, 3, 0);
    grid->addWidget(ebValidCalls, 4, 0);
    grid->addWidget(bnBrowseCalls, 4, 1);
    grid->setRowMinimumHeight(5, 6);
    grid->addWidget(lblAudioFile, 6, 0);
    grid->addWidget(ebAudioFile, 7, 0);
    grid->addWidget(bnBrowseAudio, 7, 1);
    grid->setColumnStretch(0, 1);

    connect(ebValidCalls, &QLineEdit::textChanged, this, &TfmDefinePileup::ebValidCallsChange);
    connect(ebAudioFile, &QLineEdit::textChanged, this, &TfmDefinePileup::ebAudioFileChange);
    connect(bnBrowseCalls, &QPushButton::clicked, this, &TfmDefinePileup::bnBrowseCallsClick);
    connect(bnBrowseAudio, &QPushButton::clicked, this, &TfmDefinePileup::bnBrowseAudioClick);
    return entries;
}

QLayout *TfmDefinePileup::buildButtons()
{
    bnApply = new QPushButton(QStringLiteral("Apply"), this);
    bnApply->setObjectName(QStringLiteral("bnApply"));
    bnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    for (QPushButton *button : {bnApply, bnCancel}) {
        // Enter in a field must not accept a half-filled form.
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }
    connect(bnApply, &QPushButton::clicked, this, &TfmDefinePileup::bnApplyClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnApply);
    buttons->addWidget(bnCancel);
    return buttons;
}

std::optional<TPileupDefinition> TfmDefinePileup::run(const TNameList &takenNames, const QString &browseFolder)
{
    m_takenNames = takenNames;
    m_browseFolder = browseFolder;
    // Reset on each use. A close by Cancel, Escape or the title bar never reaches bnApplyClick, so
    // the flag stays false and run() returns nothing.
    m_isAccepted = false;
    sbarFiles->clearPanels();
    // The name field is the first to get the focus, so it opens empty.
    ebPileupName->clear();
    ebPileupName->setFocus();
    centreOnScreen(this);
    exec();
    if (!m_isAccepted)
        return std::nullopt;
    return definition();
}

TPileupDefinition TfmDefinePileup::definition() const
{
    // The name is trimmed the same way PileupNameProblem trims it, so the name checked and the
    // name returned agree. The file paths and skip text go as they stand.
    return {TrimmedPileupName(ebPileupName->text()), ebValidCalls->text(), ebAudioFile->text(),
            GroupBox1->skipText()};
}

void TfmDefinePileup::tmSkipSecsTimer()
{
    // Forwards the tick to the intro skip group, so a caller of this public slot drives the
    // group's counter.
    GroupBox1->tmSkipSecsTimer();
}

void TfmDefinePileup::bnApplyClick()
{
    // On a problem the dialog stays open with its entries, and m_isAccepted stays false.
    const QString problem = DefinitionProblem(definition(), m_takenNames);
    if (!problem.isEmpty()) {
        m_messages.showError(problem);
        return;
    }
    m_isAccepted = true;
    accept();
}

void TfmDefinePileup::done(int result)
{
    // Every close goes through done(), so Apply, Cancel and the title bar all stop the listening
    // before the dialog closes.
    GroupBox1->stopListening();
    QDialog::done(result);
}

bool TfmDefinePileup::eventFilter(QObject *watched, QEvent *event)
{
    // The field is emptied when the user moves into it, not when the dialog
    // merely becomes active again (after a message box, say).
    if (watched == ebPileupName && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The active-window and popup reasons mean the dialog got the focus back. Tab, a click or
        // a shortcut do empty the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ebPileupName->clear();
    }
    // The event is never consumed, so the field still receives its focus.
    return QDialog::eventFilter(watched, event);
}

void TfmDefinePileup::ebValidCallsChange()
{
    // Runs on every keystroke, so the panel follows partly typed paths too.
    sbarFiles->setCallsText(ValidCallsPanelText(ebValidCalls->text()));
}

void TfmDefinePileup::ebAudioFileChange()
{
    // The group takes the audio path and returns the text the bar shows for it.
    sbarFiles->setAudioText(GroupBox1->setAudioFile(ebAudioFile->text()));
}

void TfmDefinePileup::pickInto(QLineEdit *field, const QString &filter, void (TfmDefinePileup::*changed)())
{
    const QString picked = chooseOpenFile(this, m_browseFolder, filter);
    // An empty result means the picker was cancelled, and the field is left unchanged.
    if (picked.isEmpty())
        return;
    // The path is stored with native separators, for example C:/a/b.wav becomes C:\a\b.wav on
    // Windows. QLineEdit emits textChanged only when the text differs, which is why an unchanged
    // path calls the handler directly.
    const QString path = QDir::toNativeSeparators(picked);
    // Picking the same file again measures it again.
    if (path == field->text())
        (this->*changed)();
    else
        field->setText(path);
}

void TfmDefinePileup::bnBrowseCallsClick()
{
    // Whether the field's text changes or not, ebValidCallsChange runs, so the calls panel is
    // refreshed after every pick.
    pickInto(ebValidCalls, ValidCallsFilter, &TfmDefinePileup::ebValidCallsChange);
}

void TfmDefinePileup::bnBrowseAudioClick()
{
    // Whether the field's text changes or not, ebAudioFileChange runs, so the intro skip group
    // gets the audio path again after every pick.
    pickInto(ebAudioFile, AudioFilter, &TfmDefinePileup::ebAudioFileChange);
}
