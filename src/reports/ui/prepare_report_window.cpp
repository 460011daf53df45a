#include "prepare_report_window.h"

#include "library/pileup_store.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns of lvReportLogs (RankedRunColumnTitles order).
enum Column { PlayerColumn, TimeStampColumn, LogTypeColumn, ScoreColumn, TopColumn, AverageColumn, ColumnCount };

bool isNumberColumn(int column)
{
    return column >= ScoreColumn;
}

Qt::Alignment columnAlignment(int column)
{
    return Qt::AlignVCenter | (isNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

TfmPrepareReport::TfmPrepareReport(IMessageBoxes &messages, QWidget *parent) : QDialog(parent), m_messages(messages)
{
    setObjectName(QStringLiteral("fmPrepareReport"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    rgReportControl = buildCheckItems();
    lvReportLogs = buildRunList();

    bnPrepareReports = new QPushButton(QStringLiteral("Prepare Reports"), this);
    bnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bnPrepareReports->setObjectName(QStringLiteral("bnPrepareReports"));
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    // Enter in the list must not write reports by accident.
    bnPrepareReports->setAutoDefault(false);
    bnCancel->setAutoDefault(false);
    bnPrepareReports->setMinimumWidth(120);
    bnCancel->setMinimumWidth(90);
    connect(bnPrepareReports, &QPushButton::clicked, this, [this] {
        m_wantsReports = true;
        accept();
    });
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnPrepareReports);
    buttons->addWidget(bnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addWidget(rgReportControl);
    layout->addWidget(lvReportLogs, 1);
    layout->addLayout(buttons);
    resize(820, 420);
}

QGroupBox *TfmPrepareReport::buildCheckItems()
{
    auto *group = new QGroupBox(QStringLiteral("  Check the Players to Include in the Report  "), this);
    group->setObjectName(QStringLiteral("rgReportControl"));
    m_checkGroup = new QButtonGroup(group);
    m_checkItems = ReportCheckItems();
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(12, 6, 12, 6);
    for (int i = 0; i < m_checkItems.size(); ++i) {
        auto *item = new QRadioButton(m_checkItems.at(i).text, group);
        m_checkGroup->addButton(item, i);
        rgReportControlItems.append(item);
        // Three equal columns, as the items of a radio group are laid out.
        row->addWidget(item, 1);
    }
    // Every click applies its rule again, also on the item already selected,
    // so the user can go back to a rule after changing single check boxes.
    connect(m_checkGroup, &QButtonGroup::idClicked, this, &TfmPrepareReport::rgReportControlClick);
    return group;
}

QTableWidget *TfmPrepareReport::buildRunList()
{
    auto *list = new QTableWidget(0, ColumnCount, this);
    list->setObjectName(QStringLiteral("lvReportLogs"));
    const QStringList titles = RankedRunColumnTitles();
    for (int column = 0; column < ColumnCount; ++column) {
        auto *header = new QTableWidgetItem(titles.value(column));
        header->setTextAlignment(columnAlignment(column));
        list->setHorizontalHeaderItem(column, header);
    }
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 8);
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setSectionsClickable(false);
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    return list;
}

bool TfmPrepareReport::run(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup)
{
    if (!LoadReportCandidates(store, scoreHistoryFile, pileup, &m_candidates, m_messages))
        return false;
    setWindowTitle(m_candidates.caption);
    for (int i = 0; i < m_checkItems.size(); ++i) {
        if (m_checkItems.at(i).rule == m_candidates.checkRule)
            rgReportControlItems.at(i)->setChecked(true);
    }
    FormActivate();
    centreOnScreen();
    lvReportLogs->setFocus();
    exec();
    if (!m_wantsReports)
        return false;
    return WriteReports(store, pileup, tickedRuns(), m_messages);
}

void TfmPrepareReport::FormActivate()
{
    lvReportLogs->clearContents();
    lvReportLogs->setRowCount(static_cast<int>(m_candidates.runs.size()));
    for (int row = 0; row < lvReportLogs->rowCount(); ++row) {
        const QStringList cells = m_candidates.runs.at(row).cells();
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(cells.value(column));
            item->setTextAlignment(columnAlignment(column));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column == PlayerColumn)
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            lvReportLogs->setItem(row, column, item);
        }
    }
    fitColumns();
    rgReportControlClick();
    m_wantsReports = false;
}

void TfmPrepareReport::rgReportControlClick()
{
    const int selected = m_checkGroup->checkedId();
    if (selected < 0)
        return;
    const QList<bool> marks = CheckMarks(m_checkItems.at(selected).rule, lvReportLogs->rowCount());
    for (int row = 0; row < lvReportLogs->rowCount(); ++row)
        lvReportLogs->item(row, PlayerColumn)->setCheckState(marks.at(row) ? Qt::Checked : Qt::Unchecked);
}

QList<TRankedRun> TfmPrepareReport::tickedRuns() const
{
    QList<bool> marks;
    for (int row = 0; row < lvReportLogs->rowCount(); ++row)
        marks.append(lvReportLogs->item(row, PlayerColumn)->checkState() == Qt::Checked);
    return TickedRuns(m_candidates.runs, marks);
}

void TfmPrepareReport::fitColumns()
{
    for (int column = 0; column < ColumnCount; ++column)
        lvReportLogs->resizeColumnToContents(column);
    // Player and time stamp fit their texts within bounds, so a long name
    // cannot push the scores out of sight.
    lvReportLogs->setColumnWidth(PlayerColumn, qBound(150, lvReportLogs->columnWidth(PlayerColumn), 200));
    lvReportLogs->setColumnWidth(TimeStampColumn, qBound(150, lvReportLogs->columnWidth(TimeStampColumn), 250));
    for (int column = LogTypeColumn; column < ColumnCount; ++column)
        lvReportLogs->setColumnWidth(column, lvReportLogs->columnWidth(column) + 16);
}

void TfmPrepareReport::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}
