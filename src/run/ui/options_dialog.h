#pragma once

#include "run/run_view.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

// The run options: skip the audio introduction, log on paper, and do not ask
// again. The check boxes keep their state between uses.
class TfmOptions : public QDialog
{
    Q_OBJECT

public:
    explicit TfmOptions(QWidget *parent = nullptr);

    void setOptions(const TRunOptions &options);
    TRunOptions options() const;

    // Shows the dialog modally; true when closed with "Continue".
    bool run(const QString &caption);
    bool isAccepted() const { return m_isAccepted; }

private:
    QCheckBox *ckbSkipIntro;
    QCheckBox *ckbLogOnPaper;
    QCheckBox *ckbSkipOptions;
    QPushButton *bnContinue;
    QPushButton *bnCancel;

    bool m_isAccepted = false;
};
