/*
 * Lets the user pick the folder a pileup is exported to, then runs the export there. A folder-only
 * QFileSystemModel feeds the tree, and a second, file-only model lists the files of whatever
 * folder m_folder holds. m_folder is shared state: setCurrentFolder, the tree's current-item slot
 * and sub-folder creation all write it, showFiles reads it, and run returns it when Export was
 * pressed. While the model reads folders in the background, the tree keeps re-centring the current
 * row until the event filter sees the user press, scroll or type.
 */
#include "export_dialog.h"

#include "common/message_boxes.h"
#include "common/ui/window_placement.h"
#include "library/export_target.h"
#include "library/pileup_export.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString InstructText =
    QStringLiteral("Use this form to define the root directory to which all scores and reports are to be exported. ");

// writableLocation gives an empty string when the platform has no documents location, so the home
// folder stands in for it.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace

TfmExport::TfmExport(IMessageBoxes &messages, QWidget *parent) : QDialog(parent), m_messages(messages)
{
    setObjectName(QStringLiteral("fmExport"));
    // CustomizeWindowHint drops the default decorations, leaving only the title bar and close
    // button, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    moInstruct = new QPlainTextEdit(InstructText, this);
    moInstruct->setObjectName(QStringLiteral("moInstruct"));
    moInstruct->setReadOnly(true);
    moInstruct->setFocusPolicy(Qt::NoFocus);
    // Room for two text lines plus 14 pixels of frame and margin; with a line spacing of 16 pixels
    // the box is 46 pixels high.
    moInstruct->setFixedHeight(2 * moInstruct->fontMetrics().lineSpacing() + 14);

    // The folders of every drive (on Windows the drives are the top level), so
    // no separate drive chooser is needed.
    m_folders = new QFileSystemModel(this);
    // Dot and dot-dot entries are left out so that no folder shows up as its own child or parent.
    m_folders->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // An empty root path makes the model cover the whole file system from its top level.
    m_folders->setRootPath(QString());
    ExportDirectoryListBox1 = new QTreeView(this);
    ExportDirectoryListBox1->setObjectName(QStringLiteral("ExportDirectoryListBox1"));
    ExportDirectoryListBox1->setModel(m_folders);
    ExportDirectoryListBox1->setHeaderHidden(true);
    // Only column 0, the name, stays visible; the size, type and date columns are hidden.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        ExportDirectoryListBox1->hideColumn(column);
    // The name column grows to its widest entry without stretching, so deep folder names bring up
    // a horizontal scroll bar instead of being cut off.
    ExportDirectoryListBox1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ExportDirectoryListBox1->header()->setStretchLastSection(false);
    connect(ExportDirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfmExport::ExportDirectoryListBox1Change);
    // The tree reads folders in the background, and every folder read moves
    // the rows: keep the chosen folder in view until the user takes over.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, &TfmExport::keepCurrentInView);
    connect(m_folders, &QAbstractItemModel::layoutChanged, this, &TfmExport::keepCurrentInView);
    connect(m_folders, &QAbstractItemModel::rowsInserted, this, &TfmExport::keepCurrentInView);
    // Filters on the viewport, the tree and its scroll bar catch clicks, wheel turns and keys
    // wherever the user touches the tree, so any of them stops the auto-scrolling.
    ExportDirectoryListBox1->viewport()->installEventFilter(this);
    ExportDirectoryListBox1->installEventFilter(this);
    ExportDirectoryListBox1->verticalScrollBar()->installEventFilter(this);

    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    ExportFileListBox1 = new QListView(this);
    ExportFileListBox1->setObjectName(QStringLiteral("ExportFileListBox1"));
    ExportFileListBox1->setModel(m_files);
    ExportFileListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    ExportFileListBox1->setFocusPolicy(Qt::NoFocus);

    ebSubdir = new QLineEdit(this);
    ebSubdir->setObjectName(QStringLiteral("ebSubdir"));
    auto *subdirLabel = new QLabel(QStringLiteral("Create Sub-directory"), this);
    subdirLabel->setBuddy(ebSubdir);
    bbSubDir = new QToolButton(this);
    bbSubDir->setObjectName(QStringLiteral("bbSubDir"));
    bbSubDir->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    bbSubDir->setToolTip(QStringLiteral("Create this sub-directory in the chosen directory"));
    connect(bbSubDir, &QToolButton::clicked, this, &TfmExport::bbSubDirClick);
    connect(ebSubdir, &QLineEdit::returnPressed, this, &TfmExport::bbSubDirClick);

    bnExport = new QPushButton(QStringLiteral("Export"), this);
    bnExport->setObjectName(QStringLiteral("bnExport"));
    bnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    // Enter in the sub-directory box creates the folder; it must not export.
    bnExport->setAutoDefault(false);
    bnCancel->setAutoDefault(false);
    connect(bnExport, &QPushButton::clicked, this, &TfmExport::bnExportClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *lists = new QHBoxLayout;
    lists->addWidget(ExportDirectoryListBox1, 3);
    lists->addWidget(ExportFileListBox1, 2);
    auto *subdir = new QHBoxLayout;
    subdir->addWidget(subdirLabel);
    subdir->addWidget(ebSubdir, 1);
    subdir->addWidget(bbSubDir);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnExport);
    buttons->addWidget(bnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(moInstruct);
    layout->addLayout(lists, 1);
    layout->addLayout(subdir);
    layout->addLayout(buttons);
    setFixedSizeAtLeast(this, QSize(600, 450));
}

void TfmExport::ExportCurrentPileup(const TPileupStore &store, const QString &activePileup,
                                    const TNameList &pileupNames)
{
    // Stops here unless ShowIfProblem reports that the active-pileup check passed.
    if (!ShowIfProblem(m_messages, HasPileupToExport(activePileup, pileupNames)))
        return;
    // The loaded pileup's name was checked when it was loaded.
    const std::optional<TPileupName> pileup = TPileupName::fromText(activePileup);
    // A name that does not parse ends the command without opening the dialog.
    if (!pileup)
        return;
    // Nothing is exported when the dialog is cancelled; the export's result goes back through
    // ShowIfProblem.
    const std::optional<QString> target = run(activePileup);
    if (target)
        ShowIfProblem(m_messages, ExportPileup(store, *pileup, *target, m_messages));
}

std::optional<QString> TfmExport::run(const QString &pileup)
{
    setWindowTitle(QStringLiteral("Exporting pileup ") + pileup);
    // Reset on each use so that closing by Esc or the close button gives nothing, even after an
    // earlier use was accepted.
    m_isAccepted = false;
    // Starts from the folder kept from the last use, with the documents folder passed as the
    // alternative.
    setCurrentFolder(ExportStartFolder(m_folder, documentsFolder()));
    centreOnScreen(this);
    ExportDirectoryListBox1->setFocus();
    // Blocks until accept or reject; m_isAccepted is read only after it returns.
    exec();
    if (!m_isAccepted)
        return std::nullopt;
    return m_folder;
}

void TfmExport::setCurrentFolder(const QString &folder)
{
    // cleanPath removes "." and ".." steps and any trailing separator, so "C:/Data/../Scores/"
    // becomes "C:/Scores" and matches the model's own paths.
    m_folder = QDir::cleanPath(folder);
    const QModelIndex index = m_folders->index(m_folder);
    // A path the model does not know gives an invalid index; the tree is then left as it is, but
    // m_folder still holds the path and its files are shown.
    if (index.isValid()) {
        // Each ancestor is expanded so that the row can be scrolled to; expanding also makes the
        // model read those folders.
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ExportDirectoryListBox1->expand(parent);
        // This raises currentChanged, so ExportDirectoryListBox1Change sets m_folder again from
        // the model's own path.
        ExportDirectoryListBox1->setCurrentIndex(index);
        // A folder set by code is followed again, even if the user had scrolled away before.
        m_followCurrent = true;
        keepCurrentInView();
    }
    showFiles();
}

void TfmExport::keepCurrentInView()
{
    if (m_followCurrent)
        ExportDirectoryListBox1->scrollTo(ExportDirectoryListBox1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

bool TfmExport::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_followCurrent = false;
        break;
    default:
        break;
    }
    // The event is never swallowed here, so the tree still handles the click, wheel turn or key.
    return QDialog::eventFilter(watched, event);
}

void TfmExport::ExportDirectoryListBox1Change(const QModelIndex &current)
{
    // An invalid current index, as when the model resets, leaves the chosen folder as it was.
    if (!current.isValid())
        return;
    m_folder = m_folders->filePath(current);
    showFiles();
}

void TfmExport::showFiles()
{
    // Setting the root path makes the model read and watch that folder; the view then shows that
    // folder's children.
    m_files->setRootPath(m_folder);
    ExportFileListBox1->setRootIndex(m_files->index(m_folder));
}

void TfmExport::bbSubDirClick()
{
    QString created;
    QString error;
    switch (CreateExportSubfolder(m_folder, ebSubdir->text(), &created, &error)) {
    case TSubfolderResult::NoName:
        return;
    case TSubfolderResult::Failed:
        // The error text filled in by CreateExportSubfolder is shown as it stands, and the box
        // keeps its text.
        m_messages.showError(error);
        return;
    case TSubfolderResult::Created:
        // Cleared so that a second click does not nest another folder of the same name.
        ebSubdir->clear();
        // The tree moves to the new folder, so Export goes there unless the user picks another
        // one.
        setCurrentFolder(created);
        return;
    }
}

void TfmExport::bnExportClick()
{
    // Set before accept so that run sees it once exec returns.
    m_isAccepted = true;
    accept();
}
