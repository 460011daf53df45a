#pragma once

#include "common/result.h"

#include <QString>
#include <QStringList>

class IMessageBoxes;

// The logic of the paper-log window: one paper log, entered or revised, saved
// for revising (the paper log only) or for scoring (the computer log too).
// Lines are written exactly as they stand in the text box.
class TPaperLogEditor
{
public:
    TPaperLogEditor(const QString &logName, const QString &paperLogPath, const QString &computerLogPath);

    QString caption() const { return QStringLiteral("Revising log for ") + m_logName; }

    // The window was shown: clears the flags and gives the saved lines. A
    // paper log that does not exist yet gives no lines.
    QStringList Activate();

    // Entering or clicking the text box counts as editing.
    void MarkEdited() { m_isEdited = true; }
    bool isEdited() const { return m_isEdited; }
    bool isSavedForScoring() const { return m_isSavedForScoring; }

    // Both fail with the reason when a file cannot be written; the window
    // then stays open so nothing typed is lost.
    TStatus SaveForRevising(const QStringList &lines);
    TStatus SaveForScoring(const QStringList &lines);

    // Any attempt to close, after asking whether to save what was edited:
    // whether the window may close, or why the save it asked for failed.
    TResult<bool> CloseQuery(const QStringList &lines, IMessageBoxes &messages);

private:
    QString m_logName;
    QString m_paperLogPath;
    QString m_computerLogPath;
    bool m_isEdited = false;
    bool m_isSavedForScoring = false;
};
