#include "qt_document_opener.h"

#include "common/file_system.h"
#include "common/message_boxes.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

TQtDocumentOpener::TQtDocumentOpener(IMessageBoxes &messages, QObject *parent) : QObject(parent), m_messages(messages)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt starts xdg-open detached and takes it for done: when the desktop
    // has no program for the file or address, only standard error would say
    // so. Running it here lets its exit status reach the player.
    m_launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#endif
}

// A launcher still waiting for its viewer when the program ends is let go
// quietly; the viewer it started stays open.
TQtDocumentOpener::~TQtDocumentOpener()
{
    for (QProcess *process : findChildren<QProcess *>()) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

void TQtDocumentOpener::open(const QString &pathOrAddress)
{
    // A web address goes to the browser as it stands; anything else is a
    // local file, so a path can never be taken for a command or a scheme.
    const QUrl url(pathOrAddress);
    const bool web = url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https");
    if (!web && !fileExists(pathOrAddress)) {
        m_messages.showError(FileNotFoundText(QDir::toNativeSeparators(pathOrAddress)));
        return;
    }
    if (!m_launcher.isEmpty()) {
        launch(web ? url.toString() : QDir::toNativeSeparators(pathOrAddress));
        return;
    }
    if (!QDesktopServices::openUrl(web ? url : QUrl::fromLocalFile(pathOrAddress)))
        m_messages.showError(CannotOpenText(web ? pathOrAddress : QDir::toNativeSeparators(pathOrAddress)));
}

// The launcher may run as long as the viewer it starts, so its end is
// awaited without blocking; a launcher that cannot start or ends with a
// failure is reported then.
void TQtDocumentOpener::launch(const QString &argument)
{
    auto *process = new QProcess(this);
    process->setProgram(m_launcher);
    process->setArguments({argument});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const auto failed = [this, process, argument] {
        m_messages.showError(CannotOpenText(argument));
        process->deleteLater();
    };
    connect(process, &QProcess::errorOccurred, this, [process, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed();
    });
    connect(process, &QProcess::finished, this, [process, failed](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || exitCode != 0)
            failed();
        else
            process->deleteLater();
    });
    process->start();
}
