#pragma once

#include "reports/report_writer.h"

#include <QDialog>
#include <QList>

class IMessageBoxes;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TPileupStore;
class TReportListView;

// The preparing window: the ranked runs of one pileup with a check box each.
// The reports of the ticked runs are written when it closes with "Prepare
// Reports".
class TfmPrepareReport : public QDialog
{
    Q_OBJECT

public:
    explicit TfmPrepareReport(IMessageBoxes &messages, QWidget *parent = nullptr);

    // Lists the runs of the pileup, shows the window modally and, after
    // "Prepare Reports", writes the reports of the ticked runs. True when
    // "Prepare Reports" was pressed and every ticked report was written (also
    // when none was ticked): the caller shows the reports then. A pileup
    // without a score-history row, or whose logs cannot be scored, is refused
    // with its message before the window shows.
    bool run(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup);

    bool wantsReports() const { return m_wantsReports; }
    // The runs ticked now, best first.
    QList<TRankedRun> tickedRuns() const;

    // The radio items of rgReportControl, in the order of ReportCheckItems().
    QList<QRadioButton *> rgReportControlItems;

private:
    QGroupBox *rgReportControl;
    TReportListView *lvReportLogs;
    QPushButton *bnPrepareReports;
    QPushButton *bnCancel;

    QGroupBox *buildCheckItems();
    TReportListView *buildRunList();
    void FormActivate();
    void rgReportControlClick();
    void fitWindowToColumns();
    void centreOnScreen();

    IMessageBoxes &m_messages;
    QButtonGroup *m_checkGroup;
    QList<TCheckItem> m_checkItems;
    TReportCandidates m_candidates;
    bool m_wantsReports = false;
};
