#pragma once

#include "scoring/history_table.h"

#include <QDialog>

#include <optional>

class IDocumentOpener;
class IMessageBoxes;
class QStatusBar;
class TReportListView;

// The score history of the on-site competitions, one row per pileup, sorted
// by the column last clicked. F1 on a row offers to start its pileup; a
// double-click opens the winner's page of the call-sign lookup. The window
// lives as long as the program, so the sort column is remembered between uses.
class TfmScoreHistory : public QDialog
{
    Q_OBJECT

public:
    TfmScoreHistory(IMessageBoxes &messages, IDocumentOpener &opener, QWidget *parent = nullptr);

    // Shows the history in the file modally. Without the file its error box
    // is shown instead. Gives the pileup the user chose to start, if any.
    std::optional<QString> run(const QString &scoreHistoryFile);

    THistoryColumn sortColumn() const { return m_sortColumn; }
    bool wantsStart() const { return m_wantsStart; }

private:
    TReportListView *lvScores;
    QStatusBar *sbarNotes;

    void FillList();
    void lvScoresColumnClick(int column);
    void lvScoresDblClick(int row);
    void lvScoresKeyUp(int key);
    void fitToList();

    IMessageBoxes &m_messages;
    IDocumentOpener &m_opener;
    QString m_historyFile;
    THistoryList m_history;
    THistoryColumn m_sortColumn = THistoryColumn::Event;
    bool m_wantsStart = false;
    QString m_startPileup;
};
