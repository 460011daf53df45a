/*
 * Writes every message to the stream as one line and records in m_errorShown that an error was
 * shown. Both kinds of question are answered with Cancel without writing anything.
 */
#include "console_messages.h"

void TConsoleMessages::showError(const QString &text)
{
    m_errorShown = true;
    m_stream << text << '\n';
}

void TConsoleMessages::showInformation(const QString &text)
{
    m_stream << text << '\n';
}

void TConsoleMessages::showMessage(const QString &text)
{
    m_stream << text << '\n';
}

TAnswer TConsoleMessages::askYesNoCancel(const QString &)
{
    return TAnswer::Cancel;
}

TAnswer TConsoleMessages::askOkCancel(const QString &)
{
    return TAnswer::Cancel;
}
