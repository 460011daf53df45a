/*
 * Builds and runs the modal dialog that collects a pileup name, the root folder of an exported
 * tree and the intro skip seconds for an import. The constructor builds the entry grid and the
 * button row and hands them, with the listening group and the file-panel bar, to
 * ArrangeListeningDialog. Each edit of the root folder, typed or browsed, looks the tree up
 * through m_lookup and fills the panels and the listening group. run resets the per-use state,
 * blocks in exec, and gives entries only when bnApplyClick found no problem and set m_isAccepted.
 * done stops listening before the dialog closes.
 */
#include "import_dialog.h"

#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/ui/window_placement.h"
#include "library/pileup_file_panels.h"
#include "store/pileup_name_check.h"
#include "library/ui/file_panels_bar.h"
#include "library/ui/intro_skip_group.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The default chooseFolder: the standard folder picker opened at `startFolder`, which gives an
// empty string when the user cancels.
QString folderDialog(QWidget *parent, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Import Directory"), startFolder);
}

} // namespace

// m_messages is a reference, so the messages object must outlive the dialog.
TfmImport::TfmImport(IMessageBoxes &messages, IAudioPlayer &audio, QWidget *parent)
    : QDialog(parent), chooseFolder(folderDialog), m_messages(messages)
{
    setObjectName(QStringLiteral("fmImport"));
    setWindowTitle(QStringLiteral("Importing an Exported Pileup"));
    // Only a title bar with a close button: CustomizeWindowHint drops the other decorations.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The listening group and the panel bar exist before buildEntries connects ebRootDir, because
    // ebRootDirChange uses both.
    gbSkipSecs = new TIntroSkipGroup(audio, messages, this);
    gbSkipSecs->setObjectName(QStringLiteral("gbSkipSecs"));
    sbarFiles = new TFilePanelsBar(this);

    // buildEntries and buildButtons set separate members, so the order C++ evaluates these
    // arguments in does not matter.
    ArrangeListeningDialog(this, buildEntries(), gbSkipSecs, buildButtons(), sbarFiles);
}

QWidget *TfmImport::buildEntries()
{
    auto *entries = new QWidget(this);
    // The field starts with the prompt text, which run selects so that typing replaces it.
    ebPileupName = new QLineEdit(PileupNameTexts::Prompt, entries);
    ebPileupName->setObjectName(QStringLiteral("ebPileupName"));
    ebRootDir = new QLineEdit(entries);
    ebRootDir->setObjectName(QStringLiteral("ebRootDir"));
    bnBrowseRoot = new QPushButton(QStringLiteral("Browse"), entries);
    bnBrowseRoot->setObjectName(QStringLiteral("bnBrowseRoot"));
    // Keeps Enter in a field from clicking Browse.
    bnBrowseRoot->setAutoDefault(false);
    lblPileupName = new QLabel(QStringLiteral("Name of Pileup"), entries);
    lblPileupName->setObjectName(QStringLiteral("lblPileupName"));
    lblRootDir = new QLabel(QStringLiteral(" Root Directory Containing the Data of the Pileup to be Imported"), entries);
    lblRootDir->setObjectName(QStringLiteral("lblRootDir"));
    lblPileupName->setBuddy(ebPileupName);
    lblRootDir->setBuddy(ebRootDir);

    auto *grid = new QGridLayout(entries);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->addWidget(lblPileupName, 0, 0);
    grid->addWidget(ebPileupName, 1, 0);
    // An empty row 6 pixels high separates the name entry from the folder entry.
    grid->setRowMinimumHeight(2, 6);
    // The label spans both columns, over the Browse column as well.
    grid->addWidget(lblRootDir, 3, 0, 1, 2);
    grid->addWidget(ebRootDir, 4, 0);
    grid->addWidget(bnBrowseRoot, 4, 1);
    // Column 0 takes all spare width; Browse keeps its own size.
    grid->setColumnStretch(0, 1);

    // textChanged fires on every keystroke as well as on setText, so each partial path typed is
    // looked up too.
    connect(ebRootDir, &QLineEdit::textChanged, this, &TfmImport::ebRootDirChange);
    connect(bnBrowseRoot, &QPushButton::clicked, this, &TfmImport::bnBrowseRootClick);
    return entries;
}

QLayout *TfmImport::buildButtons()
{
    bnApply = new QPushButton(QStringLiteral("Import"), this);
    bnApply->setObjectName(QStringLiteral("bnApply"));
    bnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    for (QPushButton *button : {bnApply, bnCancel}) {
        // Enter in a field must not start an import.
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }
    connect(bnApply, &QPushButton::clicked, this, &TfmImport::bnApplyClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnApply);
    buttons->addWidget(bnCancel);
    return buttons;
}

std::optional<TPileupImport> TfmImport::run(const TNameList &takenNames)
{
    m_takenNames = takenNames;
    // Cleared so that an Import from an earlier use does not count for this one.
    m_isAccepted = false;
    m_lookup.forgetReported();
    sbarFiles->clearPanels();
    // Focus goes to the name so the user can type at once.
    ebPileupName->setFocus();
    // The prompt is replaced by the first key typed.
    if (ebPileupName->text() == PileupNameTexts::Prompt)
        ebPileupName->selectAll();
    centreOnScreen(this);
    // Blocks until done; bnApplyClick, Cancel and the close button all end it.
    exec();
    if (!m_isAccepted)
        return std::nullopt;
    // The widgets keep their text after the dialog hides, so the entries can still be read here.
    return entries();
}

TPileupImport TfmImport::entries() const
{
    // The name is trimmed; the root folder is kept as typed; the skip text is the field's display
    // text.
    return {TrimmedPileupName(ebPileupName->text()), ebRootDir->text(), gbSkipSecs->skipText()};
}

void TfmImport::tmSkipSecsTimer()
{
    gbSkipSecs->tmSkipSecsTimer();
}

void TfmImport::bnApplyClick()
{
    // Any non-empty problem text is shown and the dialog stays open for a correction; only an
    // empty one accepts.
    const QString problem = ImportProblem(entries(), m_takenNames);
    if (!problem.isEmpty()) {
        m_messages.showError(problem);
        return;
    }
    // Set before accept, as run reads it once exec returns.
    m_isAccepted = true;
    accept();
}

void TfmImport::done(int result)
{
    // Stops audio and the counter first, so nothing keeps playing after the dialog hides, however
    // it closes.
    gbSkipSecs->stopListening();
    QDialog::done(result);
}

void TfmImport::ebRootDirChange()
{
    // Looks up the tree's audio and valid-calls files; problems are shown, and the two paths are
    // kept for the accessors.
    const TTreeFiles files = m_lookup.lookUp(ebRootDir->text());
    ShowIfProblem(m_messages, files.problems);
    m_foundAudioFile = files.audioFile;
    m_foundValidCallsFile = files.validCallsFile;
    // setAudioFile stops playing, measures the new file and gives the text for the audio panel.
    sbarFiles->setAudioText(gbSkipSecs->setAudioFile(m_foundAudioFile));
    sbarFiles->setCallsText(ValidCallsPanelText(m_foundValidCallsFile));
}

QString TfmImport::browseStart() const
{
    // The order tried: the typed folder when absolute and existing, then the last folder chosen
    // when it still exists, then the home folder. A relative path such as "data" is never used,
    // even when it exists.
    const QString typed = ebRootDir->text();
    if (QDir::isAbsolutePath(typed) && folderExists(typed))
        return typed;
    if (!m_lastChosenFolder.isEmpty() && folderExists(m_lastChosenFolder))
        return m_lastChosenFolder;
    return QDir::homePath();
}

void TfmImport::bnBrowseRootClick()
{
    const QString chosen = chooseFolder(this, browseStart());
    // Cancelled: the field and the last folder stay as they were.
    if (chosen.isEmpty())
        return;
    m_lastChosenFolder = chosen;
    // Native separators, so on Windows "C:/Exports" becomes "C:\Exports" and the comparison below
    // matches what the user typed.
    const QString path = QDir::toNativeSeparators(chosen);
    // Choosing the same folder again looks its files up again.
    if (path == ebRootDir->text())
        ebRootDirChange();
    else
        ebRootDir->setText(path);
}
