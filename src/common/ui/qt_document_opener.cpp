#include "qt_document_opener.h"

#include <QDesktopServices>
#include <QUrl>

void TQtDocumentOpener::open(const QString &pathOrAddress)
{
    // A web address goes to the browser as it stands; anything else is a
    // local file, so a path can never be taken for a command or a scheme.
    const QUrl url(pathOrAddress);
    const bool web = url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https");
    QDesktopServices::openUrl(web ? url : QUrl::fromLocalFile(pathOrAddress));
}
