#pragma once

#include "store/pileup_store.h"
#include "scoring/practice_history.h"

#include <QDialog>

#include <optional>

class IClock;
class IMessageBoxes;
class QPushButton;
class QStatusBar;
class TfmChart;
class TNameList;
class TReportListView;

// How often and how well each available pileup was practised on this
// machine, sorted by the column last clicked; F1 on a row offers to start its
// pileup. The window lives as long as the program, so the sort column is
// remembered between uses.
class TfmPracticeHistory : public QDialog
{
    Q_OBJECT

public:
    TfmPracticeHistory(IMessageBoxes &messages, const IClock &clock, QWidget *parent = nullptr);

    // Works out the figures of every available pileup from its logs (which
    // rebuilds `availablePileups` from the score history) and shows them
    // modally. Gives the pileup the user chose to start, if any; nothing, with
    // the reason shown, when the logs cannot be scored.
    std::optional<QString> run(const TPileupStore &store, const QString &scoreHistoryFile,
                               TNameList &availablePileups);

    // Where "Chart" saves its picture.
    void setChartFolder(const QString &folder) { m_chartFolder = folder; }

    TPracticeColumn sortColumn() const { return m_sortColumn; }
    bool wantsStart() const { return m_wantsStart; }

public Q_SLOTS:
    // The chart of the selected pileup's attempts, in a window of its own.
    void bnChartClick();

private:
    TReportListView *lvPracticeHistorys;
    QPushButton *bnChart;
    QStatusBar *sbarPracticeHistory;
    TfmChart *m_chartWindow;

    void FillList();
    void lvPracticeHistorysColumnClick(int column);
    void lvPracticeHistorysKeyUp(int key);
    void fitToList();
    void showChartEnabled();

    IMessageBoxes &m_messages;
    const IClock &m_clock;
    TPracticeHistoryList m_practiceHistory;
    TPracticeColumn m_sortColumn = TPracticeColumn::Event;
    bool m_wantsStart = false;
    QString m_startPileup;
    QString m_chartFolder;
    QWidget *m_chartStrip;
    TPileupStore m_store{QString(), QString()};
};
