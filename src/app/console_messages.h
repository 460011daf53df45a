#pragma once

#include "common/message_boxes.h"

#include <QTextStream>

// Message boxes for the command line: every message goes to the given stream
// (standard error) as one line; questions cannot be asked, so they answer
// Cancel. Remembers whether an error was shown.
class TConsoleMessages final : public IMessageBoxes
{
public:
    explicit TConsoleMessages(QTextStream &stream) : m_stream(stream) {}

    void showError(const QString &text) override;
    void showInformation(const QString &text) override;
    void showMessage(const QString &text) override;
    TAnswer askYesNoCancel(const QString &text) override;
    TAnswer askOkCancel(const QString &text) override;

    bool errorShown() const { return m_errorShown; }

private:
    QTextStream &m_stream;
    bool m_errorShown = false;
};
