#pragma once

#include "run/paper_log_editor.h"

#include <QDialog>

#include <memory>

class IMessageBoxes;
class QPlainTextEdit;
class QPushButton;

// The paper-log window: the calls of one paper log, typed or pasted one a
// line, saved for revising or for scoring.
class TfmRevisePaperLog : public QDialog
{
    Q_OBJECT

public:
    TfmRevisePaperLog(IMessageBoxes &messages, QWidget *parent = nullptr);

    // Shows the window modally for one log; true when it was saved for scoring.
    bool run(const QString &logName, const QString &paperLogPath, const QString &computerLogPath);

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *moInstruct;
    QPlainTextEdit *moCallEntry;
    QPushButton *bnSaveToRevise;
    QPushButton *bnSaveScoring;

    QStringList lines() const;
    void bnSaveToReviseClick();
    void bnSaveScoringClick();

    IMessageBoxes &m_messages;
    std::unique_ptr<TPaperLogEditor> m_editor;
    bool m_closingAfterSave = false;
};
