#pragma once

#include "library/clear_logs.h"

#include <QDialog>
#include <QList>

class IMessageBoxes;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TPileupStore;
class TReportListView;

// The runs of one pileup, ranked, with a check box each: "Remove Logs"
// deletes every file of the checked runs from this machine. Closing deletes
// nothing.
class TfmClearLogs : public QDialog
{
    Q_OBJECT

public:
    explicit TfmClearLogs(IMessageBoxes &messages, QWidget *parent = nullptr);

    // Shows the runs of the pileup modally, none checked; returns when the
    // dialog is closed. Does not open when the logs cannot be scored (the
    // reason has been shown).
    void run(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup);

    // The radio item at `index` (in the order of ClearCheckItems()).
    QRadioButton *clearControlItem(int index) const;

private:
    QGroupBox *rgClearControl;
    TReportListView *lvClearLogs;
    QPushButton *bnContinue;
    QPushButton *bnCancel;

    void FillList();
    void rgClearControlClick(int index);
    void bnContinueClick();

    IMessageBoxes &m_messages;
    QButtonGroup *m_clearItems;
    const TPileupStore *m_store = nullptr;
    TClearLogs m_clearLogs;
};
