/*
 * The segment review dialog shows a pileup's segment table with a row below it holding the lead-in
 * choice, a Stop button and the position being played, and a status bar note, every control placed
 * by explicit geometry scaled by the font. run() opens the review, then fills, sizes and paints
 * the table before showing the window modally. Header clicks and Enter go to the playback's
 * chooseColumn, the timer's ticks advance the playback and repaint the column colours, and Stop or
 * closing the window halts both. Filling the table can widen the window, since sizeColumns calls
 * placeControls, which fixes the window's size.
 */
#include "segment_review_window.h"
#include "common/ui/window_placement.h"

#include "common/message_boxes.h"
#include "common/result.h"
#include "review/clip_playback.h"
#include "review/segment_playback.h"
#include "review/segment_table.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

// Pixel sizes at the default font; every use passes them through scaledLength with m_scale.
constexpr int ClientWidth = 984;
constexpr int ClientHeight = 222;
constexpr int TableHeight = 153;
constexpr int StatusBarHeight = 22;
// What the status bar's layout takes from the note's width.
constexpr int NoteMargins = 8;
// Bounds on the call column's width, scaled the same way before the clamp in sizeColumns.
constexpr int CallColumnMin = 50;
constexpr int CallColumnMax = 150;

// An empty brush (Qt::NoBrush) for ListBackground leaves the table's own background, and
// paintColumns reads that style as "not painted".
QBrush backgroundOf(TColumnColour colour)
{
    switch (colour) {
    case TColumnColour::Red:
        return QBrush(QColor(0xFF, 0x00, 0x00));
    case TColumnColour::Yellow:
        return QBrush(QColor(0xFF, 0xFF, 0x00));
    case TColumnColour::White:
        return QBrush(QColor(0xFF, 0xFF, 0xFF));
    case TColumnColour::ListBackground:
        break;
    }
    return QBrush();
}

} // namespace

TfmReviewSegments::TfmReviewSegments(IAudioPlayer &audio, IMessageBoxes &messages, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_review(&audio)
{
    setObjectName(QStringLiteral("fmReviewSegments"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Read before any control is built, because buildTable and placeControls both scale by it.
    m_scale = fontScale(this);

    buildTable();
    buildOffsetControls();
    buildStatusBar();
    // Laid out at the default width first; sizeColumns may call this again wider once the table is
    // filled.
    placeControls(ClientWidth);

    tmPrevSegmentTimer = new QTimer(this);
    tmPrevSegmentTimer->setObjectName(QStringLiteral("tmPrevSegmentTimer"));
    tmPrevSegmentTimer->setInterval(TSegmentPlayback::TimerIntervalMs);
    connect(tmPrevSegmentTimer, &QTimer::timeout, this, &TfmReviewSegments::tmPrevSegmentTimerTimer);
}

void TfmReviewSegments::buildTable()
{
    lvReviewSegments = new QTableWidget(0, SegmentTableColumns, this);
    lvReviewSegments->setObjectName(QStringLiteral("lvReviewSegments"));
    QFont bold = lvReviewSegments->font();
    bold.setBold(true);
    lvReviewSegments->setFont(bold);
    lvReviewSegments->horizontalHeader()->setFont(bold);
    lvReviewSegments->setHorizontalHeaderLabels(SegmentTableHeaders());
    lvReviewSegments->verticalHeader()->hide();
    lvReviewSegments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selected row's highlight would hide the colours that say what plays.
    lvReviewSegments->setSelectionMode(QAbstractItemView::NoSelection);
    // The keys reach the table (see eventFilter); its own cursor stays unused.
    lvReviewSegments->setFocusPolicy(Qt::StrongFocus);
    lvReviewSegments->installEventFilter(this);
    lvReviewSegments->setShowGrid(true);
    lvReviewSegments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvReviewSegments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *header = lvReviewSegments->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *rows = lvReviewSegments->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The rows share the table's height less its frame and header, so they fill it without a
    // scroll bar; if 125 pixels were left for 6 rows, each row would get 20 and 5 pixels would
    // stay blank.
    const int rowsHeight =
        scaledLength(TableHeight, m_scale) - 2 * lvReviewSegments->frameWidth() - header->sizeHint().height();
    // Lowered first so the computed row height below is not raised to the style's minimum section
    // size.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(rowsHeight / SegmentTableRows);
    connect(header, &QHeaderView::sectionClicked, this, &TfmReviewSegments::lvReviewSegmentsColumnClick);
}

void TfmReviewSegments::buildOffsetControls()
{
    Label1 = new QLabel(SegmentReviewTexts::OffsetLabel, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // At a large font the label takes two lines rather than the room of what is playing.
    Label1->setWordWrap(true);
    cbOffset = new QComboBox(this);
    cbOffset->setObjectName(QStringLiteral("cbOffset"));
    cbOffset->addItems(TSegmentPlayback::OffsetItems());
    // InitialOffset is an index into the items, not a number of seconds.
    cbOffset->setCurrentIndex(TSegmentPlayback::InitialOffset);

    bnStop = new QPushButton(SegmentReviewTexts::Stop, this);
    bnStop->setObjectName(QStringLiteral("bnStop"));
    bnStop->setAutoDefault(false);
    // Stays disabled until showPosition finds the playback's timer running.
    bnStop->setEnabled(false);
    connect(bnStop, &QPushButton::clicked, this, &TfmReviewSegments::bnStopClick);
    lblPlaying = new QLabel(this);
    lblPlaying->setObjectName(QStringLiteral("lblPlaying"));
}

void TfmReviewSegments::buildStatusBar()
{
    sbarNote = new QStatusBar(this);
    sbarNote->setObjectName(QStringLiteral("sbarNote"));
    sbarNote->setSizeGripEnabled(false);
    sbarNotePanel = new QLabel(SegmentReviewTexts::Note, sbarNote);
    sbarNotePanel->setObjectName(QStringLiteral("sbarNotePanel"));
    // At a large font the note would be wider than the window: it wraps.
    sbarNotePanel->setWordWrap(true);
    sbarNote->addWidget(sbarNotePanel, 1);
}

// Lays the window out `width` pixels wide; the table's height and the row
// below it follow the font, and the status bar takes as many lines as its
// note needs.
void TfmReviewSegments::placeControls(int width)
{
    const int tableHeight = scaledLength(TableHeight, m_scale);
    lvReviewSegments->setGeometry(0, 0, width, tableHeight);

    // The offset row starts 8 pixels under the table.
    const int rowTop = tableHeight + 8;
    const int offsetWidth = scaledLength(56, m_scale);
    const int stopWidth = std::max(scaledLength(72, m_scale), bnStop->sizeHint().width());
    const int playingWidth = lblPlaying->fontMetrics().horizontalAdvance(PlayingPositionText(319000, 299000, 320000));
    // The label gets what is left after the margins (8 left, 8 right), the gaps (10, 16, 12) and
    // the other controls; if the sizes stay 56 and 72 at this font, a 984-pixel window leaves 802
    // less the width of the sample position text.
    const int labelRoom = width - 8 - 10 - offsetWidth - 16 - stopWidth - 12 - playingWidth - 8;
    // The width of the lines the label wraps into, so the box follows its text.
    const int labelWidth =
        Label1->fontMetrics().boundingRect(QRect(0, 0, labelRoom, 0), Qt::TextWordWrap, Label1->text()).width() + 1;
    Label1->resize(labelWidth, Label1->heightForWidth(labelWidth));
    // The row is as tall as the taller of the combo box and the label, and each is centred
    // vertically in it.
    const int rowHeight = std::max(cbOffset->sizeHint().height(), Label1->height());
    Label1->move(8, rowTop + (rowHeight - Label1->height()) / 2);
    cbOffset->setGeometry(Label1->geometry().right() + 10, rowTop + (rowHeight - cbOffset->sizeHint().height()) / 2,
                          offsetWidth, cbOffset->sizeHint().height());
    bnStop->setGeometry(cbOffset->geometry().right() + 16, cbOffset->y(), stopWidth, cbOffset->height());
    // The position label runs from 12 pixels past Stop to 8 pixels short of the right edge, hence
    // the 20 subtracted.
    lblPlaying->setGeometry(bnStop->geometry().right() + 12, cbOffset->y(), width - bnStop->geometry().right() - 20,
                            cbOffset->height());

    // A note wider than the window takes more lines, with the room above and
    // below it that one line has.
    const int lineBarHeight = scaledLength(StatusBarHeight, m_scale);
    const int noteHeight = sbarNotePanel->heightForWidth(width - NoteMargins);
    // The padding one line has is lineBarHeight less the font height; with 22 and 16, a note 32
    // pixels high gives max(22, 32 + 22 - 16) = 38.
    const int statusBarHeight = std::max(lineBarHeight, noteHeight + lineBarHeight - fontMetrics().height());
    // The window is the scaled client height without the status bar, or the offset row's bottom
    // plus 8 if that is lower, plus the status bar; at 222 and 22 that is 200 and then 222 again
    // when the row fits.
    const int height = std::max(scaledLength(ClientHeight, m_scale) - lineBarHeight, rowTop + rowHeight + 8)
                       + statusBarHeight;
    sbarNote->setGeometry(0, height - statusBarHeight, width, statusBarHeight);
    setFixedSizeAtLeast(this, QSize(width, height));
}

void TfmReviewSegments::run(const TPileupStore &store, const TPileupName &pileup)
{
    QString error;
    // Whatever open leaves is put on screen even when it fails, before the error is shown in place
    // of the window.
    const bool opened = m_review.open(store, pileup, &error);
    fillTable();
    showCursor();
    showPosition();
    if (!opened) {
        m_messages.showError(error);
        return;
    }
    formActivate();
    exec();
}

int TfmReviewSegments::offset() const
{
    // QString::toInt gives 0 for text that is not a number, so such an item means no lead-in.
    return cbOffset->currentText().toInt();
}

void TfmReviewSegments::formActivate()
{
    setWindowTitle(m_review.windowCaption());
    // Each opening goes back to the initial lead-in rather than keeping the last choice.
    cbOffset->setCurrentIndex(TSegmentPlayback::InitialOffset);
    m_review.playback().activate();
}

void TfmReviewSegments::fillTable()
{
    const QList<QStringList> &rows = m_review.table().rows();
    // Old items are deleted before the row count changes; a row shorter than the columns leaves
    // cells without an item, which paintColumns skips.
    lvReviewSegments->clearContents();
    lvReviewSegments->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList &cells = rows.at(row);
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Segment columns and the ones after them are centred; the call and second columns
            // stay at the default alignment.
            if (column >= SegmentTableFirstSegmentColumn)
                item->setTextAlignment(Qt::AlignCenter);
            lvReviewSegments->setItem(row, column, item);
        }
    }
    sizeColumns();
    paintColumns();
}

void TfmReviewSegments::sizeColumns()
{
    lvReviewSegments->resizeColumnToContents(0);
    // The call column gets its content width plus 8, clamped; content 180 pixels wide at the
    // default font becomes 150.
    lvReviewSegments->setColumnWidth(0, std::clamp(lvReviewSegments->columnWidth(0) + 8,
                                                   scaledLength(CallColumnMin, m_scale),
                                                   scaledLength(CallColumnMax, m_scale)));
    lvReviewSegments->resizeColumnToContents(1);
    lvReviewSegments->setColumnWidth(1, lvReviewSegments->columnWidth(1) + 8);
    // The segment columns and "Avg" share what is left, so the table never
    // scrolls; the window widens when that is less than they need.
    const int shared = SegmentTableColumns - SegmentTableFirstSegmentColumn;
    const int fixedWidth =
        2 * lvReviewSegments->frameWidth() + lvReviewSegments->columnWidth(0) + lvReviewSegments->columnWidth(1);
    int needed = 0;
    for (int column = SegmentTableFirstSegmentColumn; column < SegmentTableColumns; ++column) {
        lvReviewSegments->resizeColumnToContents(column);
        needed = std::max(needed, lvReviewSegments->columnWidth(column));
    }
    const int width = std::max(ClientWidth, fixedWidth + shared * needed);
    // Only a change of width lays the window out again, since placeControls also resizes the
    // table.
    if (width != lvReviewSegments->width())
        placeControls(width);
    const int free = width - fixedWidth;
    for (int i = 0; i < shared; ++i) {
        // The remainder goes one pixel each to the first columns: 900 free pixels over 7 columns
        // give 128 each, with the first 4 getting 129.
        const int width = free / shared + (i < free % shared ? 1 : 0);
        lvReviewSegments->setColumnWidth(SegmentTableFirstSegmentColumn + i, width);
    }
}

void TfmReviewSegments::paintColumns()
{
    const TSegmentPlayback &playback = m_review.playback();
    // Column 0 is never painted; colours start at column 1.
    for (int column = 1; column < lvReviewSegments->columnCount(); ++column) {
        const QBrush background = backgroundOf(playback.columnColour(column));
        // Painted cells are light whatever the style, so their text is dark.
        const QBrush text = background.style() == Qt::NoBrush ? QBrush() : QBrush(Qt::black);
        for (int row = 0; row < lvReviewSegments->rowCount(); ++row) {
            if (QTableWidgetItem *item = lvReviewSegments->item(row, column)) {
                item->setBackground(background);
                item->setForeground(text);
            }
        }
    }
}

void TfmReviewSegments::lvReviewSegmentsColumnClick(int column)
{
    const std::optional<TStatus> chosen = m_review.playback().chooseColumn(column, offset());
    // No result means the click chose nothing, and the screen is left as it was.
    if (!chosen)
        return;
    ShowIfProblem(m_messages, *chosen);
    paintColumns();
    showCursor();
    // Restarted, so the lead-in is counted from this choice.
    if (m_review.playback().timerEnabled())
        tmPrevSegmentTimer->start();
    showPosition();
}

void TfmReviewSegments::tmPrevSegmentTimerTimer()
{
    // tick reports whether the colours changed, so repainting is skipped otherwise.
    if (m_review.playback().tick(offset()))
        paintColumns();
    if (!m_review.playback().timerEnabled())
        tmPrevSegmentTimer->stop();
    showPosition();
}

void TfmReviewSegments::bnStopClick()
{
    tmPrevSegmentTimer->stop();
    m_review.playback().stop();
    paintColumns();
    showPosition();
}

void TfmReviewSegments::showPosition()
{
    lblPlaying->setText(m_review.playback().positionText());
    bnStop->setEnabled(m_review.playback().timerEnabled());
}

// The keyboard's segment is marked in its header (underlined) and as the
// table's current cell, which draws its focus frame there.
void TfmReviewSegments::showCursor()
{
    // A negative cursor underlines no header and moves no current cell.
    const int cursor = m_review.playback().cursorColumn();
    for (int column = 0; column < lvReviewSegments->columnCount(); ++column) {
        QTableWidgetItem *header = lvReviewSegments->horizontalHeaderItem(column);
        if (!header)
            continue;
        QFont font = lvReviewSegments->horizontalHeader()->font();
        font.setUnderline(column == cursor);
        header->setFont(font);
    }
    if (cursor >= 0 && lvReviewSegments->rowCount() > 0)
        lvReviewSegments->setCurrentCell(0, cursor, QItemSelectionModel::NoUpdate);
}

bool TfmReviewSegments::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the table are taken here; everything else goes the usual way.
    if (watched != lvReviewSegments || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    TSegmentPlayback &playback = m_review.playback();
    switch (key->key()) {
    case Qt::Key_Left:
    // Up and Down act as Left and Right, so the table's own row cursor never moves.
    case Qt::Key_Up:
        playback.moveCursor(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        playback.moveCursor(1);
        break;
    case Qt::Key_Home:
        playback.moveCursorTo(SegmentTableFirstSegmentColumn);
        break;
    case Qt::Key_End:
        // The column before Avg is the last segment.
        playback.moveCursorTo(SegmentTableAvgColumn - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with no segment chosen first asks moveCursor(0) for one.
        if (playback.cursorColumn() < 0)
            playback.moveCursor(0);
        lvReviewSegmentsColumnClick(playback.cursorColumn());
        // Returns at once because the column click already calls showCursor.
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
    // Handled keys are consumed so the table does not move its own current cell as well.
    showCursor();
    return true;
}

void TfmReviewSegments::done(int result)
{
    // The timer stops before the playback closes, so no tick reaches a closed playback;
    // showPosition then disables Stop.
    tmPrevSegmentTimer->stop();
    m_review.playback().close();
    showPosition();
    QDialog::done(result);
}

void TfmReviewSegments::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Esc goes through reject, which ends in done and so stops what plays.
    event->accept();
    reject();
}
