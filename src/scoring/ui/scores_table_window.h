#pragma once

#include "scoring/scoreboard.h"

#include <QDialog>

#include <functional>

class IMessageBoxes;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TReportTableView;

// The scoreboard of one pileup: every run ranked, the finished run's row in
// yellow, the on-site winner underneath. A double-click on a paper-log row
// opens that log for revising.
class TfmScoresTable : public QDialog
{
    Q_OBJECT

public:
    // Shows the paper-log window for a log; true when it was saved for scoring.
    using PaperLogEditor = std::function<bool(const TPaperLogRevision &)>;

    // Opens the review of a run, by its run name.
    using RunReviewer = std::function<void(const QString &runName)>;

    TfmScoresTable(IMessageBoxes &messages, PaperLogEditor editPaperLog, QWidget *parent = nullptr);

    // After a run the board offers the review of the run just ended (the
    // highlighted row) through this; without it there is no such offer.
    void setRunReviewer(RunReviewer reviewRun) { m_reviewRun = std::move(reviewRun); }

    // Shows the board modally; true when "Write to CSV" closed it. With
    // `offerReview` (the board shown after a run) and a highlighted row, the
    // "Review This Run" button shows.
    bool run(const TScoreboard &board, const QString &highlightName, bool offerReview = false);

    // Shows the board anew while the window is open (runs that ended at
    // other stations), keeping the highlighted run and the selection.
    void showBoard(const TScoreboard &board);
    const TScoreboard &board() const { return m_board; }

public Q_SLOTS:
    void lvScoresDblClick();
    void bnReviewRunClick();

private:
    TReportTableView *lvScores;
    QPlainTextEdit *moNotes;
    QPushButton *bnWriteCsv;
    QPushButton *bnReviewRun;
    QLabel *pnWinner;

    void fill();

    IMessageBoxes &m_messages;
    PaperLogEditor m_editPaperLog;
    RunReviewer m_reviewRun;
    TScoreboard m_board;
    QString m_highlightName;
    bool m_wantsCsv = false;
};
