#include "prepare_report_window.h"

#include "common/ui/report_list_view.h"
#include "store/pileup_store.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Columns of lvReportLogs (RankedRunColumnTitles order).
enum Column { PlayerColumn, TimeStampColumn, LogTypeColumn, ScoreColumn, TopColumn, AverageColumn };

// The window's size before the list asks for more room.
constexpr int StartWidth = 820;
constexpr int StartHeight = 420;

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
    resize(StartWidth, StartHeight);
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

TReportListView *TfmPrepareReport::buildRunList()
{
    auto *list = new TReportListView(QStringLiteral("lvReportLogs"), RankedRunColumnTitles(), this);
    list->horizontalHeader()->setSectionsClickable(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setCheckable(true);
    // Player and time stamp fit their texts within bounds, so a long name
    // cannot push the scores out of sight.
    list->setColumnBounds(PlayerColumn, 150, 200);
    list->setColumnBounds(TimeStampColumn, 150, 250);
    list->setRightAligned({ScoreColumn, TopColumn, AverageColumn});
    return list;
}

bool TfmPrepareReport::run(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup)
{
    if (!ShowIfProblem(m_messages, LoadReportCandidates(store, scoreHistoryFile, pileup, &m_candidates)))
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
    return ShowIfProblem(m_messages, WriteReports(store, pileup, tickedRuns()));
}

void TfmPrepareReport::FormActivate()
{
    QList<QStringList> rows;
    for (const TRankedRun &run : std::as_const(m_candidates.runs))
        rows.append(run.cells());
    lvReportLogs->setRows(rows);
    fitWindowToColumns();
    rgReportControlClick();
    m_wantsReports = false;
}

void TfmPrepareReport::rgReportControlClick()
{
    const int selected = m_checkGroup->checkedId();
    if (selected < 0)
        return;
    lvReportLogs->setChecks(CheckMarks(m_checkItems.at(selected).rule, lvReportLogs->rowCount()));
}

QList<TRankedRun> TfmPrepareReport::tickedRuns() const
{
    return TickedRuns(m_candidates.runs, lvReportLogs->checks());
}

// Every column shows whole at the window's starting size: the window is
// made wide enough for the list.
void TfmPrepareReport::fitWindowToColumns()
{
    const QMargins margins = layout()->contentsMargins();
    resize(std::max(StartWidth, lvReportLogs->contentWidth() + margins.left() + margins.right()), StartHeight);
}

void TfmPrepareReport::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}
