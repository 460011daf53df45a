/*
 * Shows one pileup's ranked runs with check boxes and removes the files of the checked runs. run()
 * opens the logs into m_clearLogs, ticks the radio item whose rule matches, fills the list and
 * blocks in exec(). m_store is set only for that time, so Remove Logs does nothing outside a run.
 * A radio click applies its rule to m_clearLogs and pushes the resulting checks to the list.
 * Remove Logs copies the list's checks back, removes those runs, shows any problems and refills
 * the list.
 */
#include "clear_logs_dialog.h"

#include "common/message_boxes.h"
#include "common/ui/report_list_view.h"
#include "common/ui/window_placement.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString CheckHint = QStringLiteral("Check the logs to be removed");

// These are column positions in the list built from RankedRunColumnTitles(). The bounds and the
// right alignment below address columns by these values.
enum TClearColumn { Player, TimeStamp, LogType, Score, TopOnSite, AverageOnSite };

// The window's size before the list asks for more room.
constexpr int StartWidth = 594;
constexpr int StartHeight = 355;

} // namespace

TfmClearLogs::TfmClearLogs(IMessageBoxes &messages, QWidget *parent) : QDialog(parent), m_messages(messages)
{
    setObjectName(QStringLiteral("fmClearLogs"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    rgClearControl = new QGroupBox(this);
    rgClearControl->setObjectName(QStringLiteral("rgClearControl"));
    rgClearControl->setToolTip(CheckHint);
    m_clearItems = new QButtonGroup(this);
    auto *items = new QHBoxLayout(rgClearControl);
    const QList<TCheckItem> checkItems = ClearCheckItems();
    for (int index = 0; index < checkItems.size(); ++index) {
        auto *item = new QRadioButton(checkItems.at(index).text, rgClearControl);
        // The button id is the index into ClearCheckItems(), so idClicked hands
        // rgClearControlClick a position it can look up again.
        m_clearItems->addButton(item, index);
        items->addWidget(item, 1);
    }
    connect(m_clearItems, &QButtonGroup::idClicked, this, &TfmClearLogs::rgClearControlClick);

    lvClearLogs = new TReportListView(QStringLiteral("lvClearLogs"), RankedRunColumnTitles(), this);
    lvClearLogs->setHint(CheckHint);
    lvClearLogs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvClearLogs->setCheckable(true);
    lvClearLogs->setColumnBounds(Player, 150, 200);
    lvClearLogs->setColumnBounds(TimeStamp, 150, 250);
    lvClearLogs->setRightAligned({Score, TopOnSite, AverageOnSite});

    bnContinue = new QPushButton(QStringLiteral("Remove Logs"), this);
    bnContinue->setObjectName(QStringLiteral("bnContinue"));
    bnContinue->setToolTip(QStringLiteral("Click to remove checked logs"));
    bnCancel = new QPushButton(QStringLiteral("Close"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    // Enter must never delete logs by accident.
    bnContinue->setAutoDefault(false);
    bnCancel->setAutoDefault(false);
    connect(bnContinue, &QPushButton::clicked, this, &TfmClearLogs::bnContinueClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnContinue);
    buttons->addWidget(bnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rgClearControl);
    layout->addWidget(lvClearLogs, 1);
    layout->addLayout(buttons);
    setFixedSizeAtLeast(this, QSize(StartWidth, StartHeight));
}

QRadioButton *TfmClearLogs::clearControlItem(int index) const
{
    return qobject_cast<QRadioButton *>(m_clearItems->button(index));
}

void TfmClearLogs::run(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup)
{
    // When the logs cannot be opened, the reason is shown and the method returns before m_store is
    // set or the dialog appears.
    if (!ShowIfProblem(m_messages, OpenClearLogs(store, scoreHistoryFile, pileup, &m_clearLogs)))
        return;
    m_store = &store;
    setWindowTitle(m_clearLogs.caption);
    const QList<TCheckItem> checkItems = ClearCheckItems();
    for (int index = 0; index < checkItems.size(); ++index) {
        // setChecked does not emit idClicked, so ticking the matching item here does not reapply
        // its rule over the checks just opened.
        if (checkItems.at(index).rule == m_clearLogs.checkRule)
            clearControlItem(index)->setChecked(true);
    }
    FillList();
    centreOnScreen(this);
    lvClearLogs->setFocus();
    exec();
    // Cleared once the modal loop ends, so bnContinueClick returns at once if it is reached
    // outside run().
    m_store = nullptr;
}

void TfmClearLogs::FillList()
{
    QList<QStringList> rows;
    for (const TRankedRun &run : std::as_const(m_clearLogs.runs))
        rows.append(run.cells());
    lvClearLogs->setRows(rows, m_clearLogs.checks);
    // Every column shows whole: the window is made wide enough for the list.
    const QMargins margins = layout()->contentsMargins();
    // Height stays at StartHeight. Width is the list's content width plus the layout's side
    // margins, but never less than StartWidth. For example, content 700 with margins 9 and 9 gives
    // 718, while content 500 keeps 594.
    setFixedSize(std::max(StartWidth, lvClearLogs->contentWidth() + margins.left() + margins.right()), StartHeight);
}

void TfmClearLogs::rgClearControlClick(int index)
{
    // The rule recomputes m_clearLogs.checks, and the list then takes those checks in place of the
    // ones it showed.
    m_clearLogs.applyCheckRule(ClearCheckItems().at(index).rule);
    lvClearLogs->setChecks(m_clearLogs.checks);
}

void TfmClearLogs::bnContinueClick()
{
    if (!m_store)
        return;
    // The ticks live in the list, and RemoveCheckedLogs works from m_clearLogs, so they must be
    // copied back first.
    m_clearLogs.checks = lvClearLogs->checks();
    ShowProblems(m_messages, RemoveCheckedLogs(*m_store, m_clearLogs));
    // The list is rebuilt from m_clearLogs as the removal left it, whether or not problems were
    // shown.
    FillList();
}
