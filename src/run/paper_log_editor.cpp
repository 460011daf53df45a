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

bool TPaperLogEditor::write(const QString &path, const QStringList &lines, IMessageBoxes &messages)
{
    QString error;
    if (writeTextFile(path, lines, TextEncoding::Utf8, &error))
        return true;
    messages.showError(error);
    return false;
}

bool TPaperLogEditor::SaveForRevising(const QStringList &lines, IMessageBoxes &messages)
{
    if (!write(m_paperLogPath, lines, messages))
        return false;
    m_isEdited = false;
    return true;
}

bool TPaperLogEditor::SaveForScoring(const QStringList &lines, IMessageBoxes &messages)
{
    if (!write(m_computerLogPath, lines, messages) || !write(m_paperLogPath, lines, messages))
        return false;
    m_isEdited = false;
    m_isSavedForScoring = true;
    return true;
}

bool TPaperLogEditor::CloseQuery(const QStringList &lines, IMessageBoxes &messages)
{
    if (!m_isEdited)
        return true;
    switch (messages.askYesNoCancel(QStringLiteral("Save your changes?"))) {
    case TAnswer::Yes:
        return SaveForRevising(lines, messages);
    case TAnswer::Cancel:
        return false;
    default:
        m_isEdited = false;
        return true;
    }
}
