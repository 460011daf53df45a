/*
 * Keeps the edit and save state of a paper-log window. Activate reads the saved paper log and
 * clears both flags, and edits set the edited flag. Either save writes the text box lines as UTF-8
 * and clears that flag. A close asks about unsaved edits and may save for revising.
 */
#include "paper_log_editor.h"

#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/text_file.h"

TPaperLogEditor::TPaperLogEditor(const QString &logName, const QString &paperLogPath, const QString &computerLogPath)
    : m_logName(logName), m_paperLogPath(paperLogPath), m_computerLogPath(computerLogPath)
{
}

QStringList TPaperLogEditor::Activate()
{
    m_isEdited = false;
    m_isSavedForScoring = false;
    TTextFile file;
    if (fileExists(m_paperLogPath))
        readTextFile(m_paperLogPath, &file);
    return file.lines;
}

namespace {
TStatus write(const QString &path, const QStringList &lines)
{
    QString error;
    if (!writeTextFile(path, lines, TextEncoding::Utf8, &error))
        return TProblem::error(error);
    return TStatus::done();
}
} // namespace

TStatus TPaperLogEditor::SaveForRevising(const QStringList &lines)
{
    if (const TStatus written = write(m_paperLogPath, lines); !written)
        return written;
    m_isEdited = false;
    return TStatus::done();
}

TStatus TPaperLogEditor::SaveForScoring(const QStringList &lines)
{
    // The computer log is written first. If that fails, the paper log is left untouched; if the
    // paper write fails, the computer log already holds the new lines.
    for (const QString &path : {m_computerLogPath, m_paperLogPath}) {
        if (const TStatus written = write(path, lines); !written)
            return written;
    }
    m_isEdited = false;
    m_isSavedForScoring = true;
    return TStatus::done();
}

TResult<bool> TPaperLogEditor::CloseQuery(const QStringList &lines, IMessageBoxes &messages)
{
    if (!m_isEdited)
        return true;
    switch (messages.askYesNoCancel(QStringLiteral("Save your changes?"))) {
    case TAnswer::Yes:
        if (const TStatus saved = SaveForRevising(lines); !saved)
            return saved.problem();
        return true;
    case TAnswer::Cancel:
        return false;
    // Any answer other than Yes or Cancel drops the edits and lets the window close.
    default:
        m_isEdited = false;
        return true;
    }
}
