#pragma once

#include "common/document_opener.h"

#include <QObject>

class IMessageBoxes;

// Opens documents and web addresses with the desktop's default handler and
// tells the player, through `messages`, when that did not happen.
class TQtDocumentOpener final : public QObject, public IDocumentOpener
{
    Q_OBJECT

public:
    explicit TQtDocumentOpener(IMessageBoxes &messages, QObject *parent = nullptr);
    ~TQtDocumentOpener() override;

    // The program each file or address is handed to. By default the
    // desktop's "xdg-open" where there is one; empty: Qt's desktop services.
    void setLauncher(const QString &program) { m_launcher = program; }

    void open(const QString &pathOrAddress) override;

private:
    void launch(const QString &argument);

    IMessageBoxes &m_messages;
    QString m_launcher;
};
