#pragma once

#include "review/segment_review.h"

#include <QDialog>

class IAudioPlayer;
class IMessageBoxes;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTimer;
class TPileupStore;

// The segment review window: the segment table of a pileup, and a click on a
// segment's header replays that segment. It shows what TSegmentReview gives
// and forwards header clicks and timer ticks to it. Created once; each run()
// reloads the table for a pileup.
class TfmReviewSegments : public QDialog
{
    Q_OBJECT

public:
    TfmReviewSegments(IAudioPlayer &audio, IMessageBoxes &messages, QWidget *parent = nullptr);

    // Loads the pileup's timed scores, builds the table and shows the window
    // modally; returns when it is closed. When the table cannot be built the
    // reason is shown instead of the window.
    void run(const TPileupStore &store, const TPileupName &pileup);

    TSegmentReview &review() { return m_review; }

    // The lead-in chosen in cbOffset, in seconds.
    int offset() const;

    // Closing by any road (Esc, the title bar) stops what this window plays.
    void done(int result) override;

public Q_SLOTS:
    // Public so that a test can drive them without waiting or clicking.
    void tmPrevSegmentTimerTimer();
    void lvReviewSegmentsColumnClick(int column);
    void bnStopClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The table's keys: the arrows choose a segment, Enter plays it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, each with its own name as its object name: tests find them by it.
    QTableWidget *lvReviewSegments;
    QComboBox *cbOffset;
    QLabel *Label1;
    QPushButton *bnStop;
    QLabel *lblPlaying;
    QStatusBar *sbarNote;
    QLabel *sbarNotePanel;
    QTimer *tmPrevSegmentTimer;

    void buildTable();
    void buildOffsetControls();
    void buildStatusBar();
    void formActivate();
    void fillTable();
    void sizeColumns();
    void placeControls(int width);
    void paintColumns();
    void showCursor();
    void showPosition();

    IMessageBoxes &m_messages;
    TSegmentReview m_review;
    // The window was drawn for the default font; at a larger one its heights
    // grow by this much, and it widens as far as the columns need.
    double m_scale = 1.0;
};
