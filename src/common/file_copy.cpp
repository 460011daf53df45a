#include "file_copy.h"

#include "file_system.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Audio files run to tens of megabytes: copy them in pieces.
constexpr qint64 ChunkSize = 1 << 20;

QString cannotRead(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

bool copyFileReplacing(const QString &source, const QString &target, QString *error)
{
    QFile in(resolvePath(source));
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = cannotRead(source, in.errorString());
        return false;
    }
    const QString targetPath = resolvePath(target);
    QSaveFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = cannotWrite(target, out.errorString());
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(ChunkSize);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            if (error)
                *error = cannotRead(source, in.errorString());
            return false;
        }
        if (out.write(chunk) != chunk.size())
            break;
    }
    if (!out.commit()) {
        if (error)
            *error = cannotWrite(target, out.errorString());
        return false;
    }
    // A copy whose time cannot be set is still a good copy.
    QFile copied(targetPath);
    if (copied.open(QIODevice::ReadWrite))
        copied.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    return true;
}
