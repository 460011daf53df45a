/*
 * Shows one report of a pileup at a time. Picking a name in the combo box turns it into a path
 * under the pileup's Reports folder, shows that path in the status bar, and loads the file through
 * LoadReportView into the header grid, the two call lists and their counts. run must come first.
 * It fetches the report names through OpenReportViewer and keeps the store that later changes and
 * saves use. It fills the combo box with its signals blocked and shows the first report before the
 * window goes modal. "Save Report" asks for a target through chooseSaveFile, which can be
 * replaced, and copies the shown report through TReportSaveFolder.
 */
#include "view_reports_window.h"

#include "common/file_system.h"
#include "common/message_boxes.h"
#include "reports/report_writer.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Pixel widths of the header grid's three columns; their sum, 496, plus the frame gives the grid's
// fixed width.
const int HeaderColumnWidths[] = {154, 196, 146};

// The default for chooseSaveFile; getSaveFileName returns an empty string when the user cancels.
QString askSaveFile(QWidget *parent, const QString &startFolder, const QString &suggestedName)
{
    // No file-type filter: the copy keeps whatever name the user gives it.
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), joinPath(startFolder, suggestedName));
}

// A one-column, read-only table whose whole row is selected on a click; each row is the font
// height plus 6 pixels high.
QTableWidget *callList(const QString &title, const QString &name, QWidget *parent)
{
    auto *list = new QTableWidget(0, 1, parent);
    list->setObjectName(name);
    list->setHorizontalHeaderItem(0, new QTableWidgetItem(title));
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setSectionsClickable(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    return list;
}

// Replaces a list's rows with one item per call; the items can be selected but not edited.
void showCalls(QTableWidget *list, const QStringList &calls)
{
    // One repaint for the whole list, however long.
    list->setUpdatesEnabled(false);
    // clearContents deletes the old items before the row count changes, so a shorter list leaves
    // none of them behind.
    list->clearContents();
    list->setRowCount(static_cast<int>(calls.size()));
    for (int row = 0; row < list->rowCount(); ++row) {
        auto *item = new QTableWidgetItem(calls.at(row));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        list->setItem(row, 0, item);
    }
    list->scrollToTop();
    list->setUpdatesEnabled(true);
}

} // namespace

// chooseSaveFile starts as the file dialog and can be swapped out before run.
TfmViewReports::TfmViewReports(IMessageBoxes &messages, QWidget *parent)
    : QDialog(parent), chooseSaveFile(askSaveFile), m_messages(messages)
{
    setObjectName(QStringLiteral("fmViewReports"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    gbSelectReport = buildSelectReport();
    sgHeader = buildHeaderGrid();
    gbDetails = buildDetails();

    bnSaveReport = new QPushButton(QStringLiteral("Save Report"), this);
    bnClose = new QPushButton(QStringLiteral("Close"), this);
    bnSaveReport->setObjectName(QStringLiteral("bnSaveReport"));
    bnClose->setObjectName(QStringLiteral("bnClose"));
    // Neither button takes the default role when it gets focus, so Enter does not save a copy or
    // close the window.
    bnSaveReport->setAutoDefault(false);
    bnClose->setAutoDefault(false);
    bnSaveReport->setMinimumWidth(110);
    bnClose->setMinimumWidth(110);
    connect(bnSaveReport, &QPushButton::clicked, this, &TfmViewReports::bnSaveReportClick);
    // run ignores the dialog's result, so closing needs no accept path.
    connect(bnClose, &QPushButton::clicked, this, &QDialog::reject);

    sbarReportFile = new QStatusBar(this);
    sbarReportFile->setObjectName(QStringLiteral("sbarReportFile"));
    sbarReportFile->setSizeGripEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnSaveReport);
    buttons->addWidget(bnClose);
    buttons->addStretch();
    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 6);
    body->setSpacing(8);
    body->addWidget(gbSelectReport);
    body->addWidget(sgHeader, 0, Qt::AlignHCenter);
    body->addWidget(gbDetails, 1);
    body->addLayout(buttons);
    // The outer layout has no margins, so the rule and the status bar span the full width while
    // the body keeps its own margins.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    layout->addWidget(sbarReportFile);
    resize(560, 620);
}

QGroupBox *TfmViewReports::buildSelectReport()
{
    auto *group = new QGroupBox(QStringLiteral("  Select a Report to View  "), this);
    group->setObjectName(QStringLiteral("gbSelectReport"));
    cbSelectReport = new QComboBox(group);
    cbSelectReport->setObjectName(QStringLiteral("cbSelectReport"));
    cbSelectReport->setEditable(false);
    // The box's width comes from 30 characters, not from its longest name, so long report names do
    // not widen the window.
    cbSelectReport->setMinimumContentsLength(30);
    cbSelectReport->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(cbSelectReport, &QComboBox::currentIndexChanged, this, &TfmViewReports::cbSelectReportChange);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(12, 6, 12, 8);
    row->addWidget(cbSelectReport);
    row->addStretch();
    return group;
}

QTableWidget *TfmViewReports::buildHeaderGrid()
{
    // The grid holds two rows of three cells and is sized to fit exactly, so it needs no headers
    // or scroll bars. With a 1-pixel frame, its width is 496 + 2 = 498.
    auto *grid = new QTableWidget(2, 3, this);
    grid->setObjectName(QStringLiteral("sgHeader"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    int width = 0;
    for (int column = 0; column < 3; ++column) {
        grid->setColumnWidth(column, HeaderColumnWidths[column]);
        width += HeaderColumnWidths[column];
    }
    const int rowHeight = grid->fontMetrics().height() + 10;
    for (int row = 0; row < 2; ++row)
        grid->setRowHeight(row, rowHeight);
    const int frame = 2 * grid->frameWidth();
    grid->setFixedSize(width + frame, 2 * rowHeight + frame);
    return grid;
}

QGroupBox *TfmViewReports::buildDetails()
{
    auto *group = new QGroupBox(QStringLiteral("  Detailed Logging Results  "), this);
    group->setObjectName(QStringLiteral("gbDetails"));
    lvInLog = callList(QStringLiteral("Calls Correctly Copied"), QStringLiteral("lvInLog"), group);
    lvNotInLog = callList(QStringLiteral("Calls Not In Log"), QStringLiteral("lvNotInLog"), group);
    lblNumInLog = new QLabel(group);
    lblNumNotInLog = new QLabel(group);
    lblNumInLog->setObjectName(QStringLiteral("lblNumInLog"));
    lblNumNotInLog->setObjectName(QStringLiteral("lblNumNotInLog"));
    lblNumInLog->setAlignment(Qt::AlignCenter);
    lblNumNotInLog->setAlignment(Qt::AlignCenter);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->addWidget(lvInLog, 0, 0);
    grid->addWidget(lvNotInLog, 0, 1);
    grid->addWidget(lblNumInLog, 1, 0);
    grid->addWidget(lblNumNotInLog, 1, 1);
    grid->setRowStretch(0, 1);
    return group;
}

void TfmViewReports::run(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                         const QString &savedReportsFolder, const QString &defaultReportsFolder)
{
    // The save folder is set before any check, so saveFolder() answers for this call even when the
    // window never opens.
    m_saveFolder = TReportSaveFolder(savedReportsFolder, defaultReportsFolder);
    // The window does not open on a problem (its message is shown) or when the pileup has no
    // reports.
    if (!ShowIfProblem(m_messages, OpenReportViewer(store, scoreHistoryFile, pileup, &m_viewer))
        || m_viewer.reportNames.isEmpty())
        return;
    // Until this assignment, cbSelectReportChange ignores index changes, because it has no store
    // to build paths from.
    m_store = store;
    setWindowTitle(m_viewer.caption);
    {
        // The first report is shown on activation, not as a change.
        const QSignalBlocker blocker(cbSelectReport);
        cbSelectReport->clear();
        cbSelectReport->addItems(m_viewer.reportNames);
        cbSelectReport->setCurrentIndex(0);
    }
    // Matches index 0 above. ReportFilePath adds "RP_" and ".csv", so the combo entries are the
    // parts between them.
    setReportFile(m_viewer.reportNames.first());
    FormActivate();
    centreOnScreen();
    cbSelectReport->setFocus();
    exec();
}

void TfmViewReports::FormActivate()
{
    showReport();
}

void TfmViewReports::cbSelectReportChange(int index)
{
    // Index -1 is emitted when the box is emptied.
    if (index < 0 || !m_store)
        return;
    setReportFile(cbSelectReport->itemText(index));
    showReport();
}

void TfmViewReports::setReportFile(const QString &reportName)
{
    // With no pileup known, the previous path and status text stay as they were.
    if (!m_viewer.pileup)
        return;
    m_reportFile = ReportFilePath(*m_store, *m_viewer.pileup, reportName);
    sbarReportFile->showMessage(QDir::toNativeSeparators(m_reportFile));
}

void TfmViewReports::showReport()
{
    TReportView view;
    QString error;
    // Even when loading fails, the widgets below are filled from whatever the view holds before
    // the error is shown.
    const bool ok = LoadReportView(m_reportFile, &view, &error);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            sgHeader->setItem(row, column, new QTableWidgetItem(view.headerGrid.value(row).value(column)));
    }
    showCalls(lvInLog, view.callsInLog);
    showCalls(lvNotInLog, view.callsNotInLog);
    lblNumInLog->setText(view.callsInLogText);
    lblNumNotInLog->setText(view.callsNotInLogText);
    if (!ok)
        m_messages.showError(error);
}

void TfmViewReports::bnSaveReportClick()
{
    if (!m_viewer.pileup)
        return;
    const QString copyFile =
        chooseSaveFile(this, m_saveFolder.startFolder(), SavedReportName(m_viewer.pileup->text(), m_reportFile));
    // An empty name means the user cancelled, and nothing is copied.
    if (!copyFile.isEmpty())
        ShowIfProblem(m_messages, m_saveFolder.SaveCopy(m_reportFile, copyFile));
}

void TfmViewReports::centreOnScreen()
{
    // Without a primary screen, the window stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Places the frame's centre on the centre of the available area. On a 1920 by 1040 area at
        // the origin, the centre is (959, 519), so a 560 by 620 frame moves to (679, 209).
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}
