#pragma once

#include "scoring/scoreboard.h"

#include <QDialog>

#include <functional>

class IMessageBoxes;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TReportListView;

// The scoreboard of one pileup: every run ranked, the finished run's row in
// yellow, the on-site winner underneath. A double-click on a paper-log row
// opens that log for revising.
class TfmScoresTable : public QDialog
{
    Q_OBJECT

public:
    // Shows the paper-log window for a log; true when it was saved for scoring.
    using PaperLogEditor = std::function<bool(const TPaperLogRevision &)>;

    TfmScoresTable(IMessageBoxes &messages, PaperLogEditor editPaperLog, QWidget *parent = nullptr);

    // Shows the board modally; true when "Write to CSV" closed it.
    bool run(const TScoreboard &board, const QString &highlightName);

    TReportListView *lvScores;
    QPlainTextEdit *moNotes;
    QPushButton *bnWriteCsv;
    QLabel *pnWinner;

public Q_SLOTS:
    void lvScoresDblClick();

private:
    void fill();

    IMessageBoxes &m_messages;
    PaperLogEditor m_editPaperLog;
    TScoreboard m_board;
    QString m_highlightName;
    bool m_wantsCsv = false;
};
