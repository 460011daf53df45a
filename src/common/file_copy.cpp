/*
 * Copies a file's bytes through QSaveFile, so a failed copy leaves any existing target as it was.
 * The target then gets the source's modification time. CopyFolderTree creates the target folder,
 * copies every file with Replace, then recurses into each subfolder, stopping at the first
 * failure.
 */
#include "file_copy.h"

#include "file_system.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// 1 << 20, that is 1048576 bytes per read.
constexpr qint64 ChunkBytes = 1 << 20;

QString copyError(const QString &source, const QString &target, const QString &reason)
{
    return QStringLiteral("Cannot copy \"%1\" to \"%2\". %3")
        .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), reason);
}

bool copyBytes(QFile &in, QSaveFile &out)
{
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(ChunkBytes);
        // An empty read counts as a failure only when the file reports an error.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    // Catches a read error on the last chunk, after which atEnd ends the loop.
    return in.error() == QFileDevice::NoError;
}

} // namespace

TCopyResult CopyFileBytes(const QString &source, const QString &target, TCopyMode mode, QString *error)
{
    const QString resolvedTarget = resolvePath(target);
    // Kept is answered before the source is looked at, so a missing source with an existing target
    // still gives Kept.
    if (mode == TCopyMode::KeepExisting && fileExists(resolvedTarget))
        return TCopyResult::Kept;
    QFile in;
    QString reason;
    if (!fileExists(source)) {
        if (error)
            *error = copyError(source, target, QStringLiteral("The file does not exist."));
        return TCopyResult::Failed;
    }
    if (!openForReading(in, source, &reason)) {
        if (error)
            *error = copyError(source, target, reason);
        return TCopyResult::Failed;
    }
    QSaveFile out(resolvedTarget);
    if (!out.open(QIODevice::WriteOnly) || !copyBytes(in, out) || !out.commit()) {
        if (error) {
            // A read error is reported in preference to the write side's error.
            const QString reason = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
            *error = copyError(source, target, reason);
        }
        return TCopyResult::Failed;
    }
    QFile written(resolvedTarget);
    // Opened read-write so the time can be set; if this open fails the copy still counts as
    // Copied.
    if (written.open(QIODevice::ReadWrite))
        written.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    return TCopyResult::Copied;
}

bool CopyFolderTree(const QString &source, const QString &target, QString *error)
{
    if (!folderExists(source)) {
        if (error)
            *error = copyError(source, target, QStringLiteral("The folder does not exist."));
        return false;
    }
    if (!createFolder(target, error))
        return false;
    // Files come before subfolders; files copied before a failure stay in the target.
    for (const QString &file : listFiles(source)) {
        if (CopyFileBytes(file, childPath(target, fileNameOf(file)), TCopyMode::Replace, error) == TCopyResult::Failed)
            return false;
    }
    for (const QString &folder : listSubfolders(source)) {
        if (!CopyFolderTree(folder, childPath(target, fileNameOf(folder)), error))
            return false;
    }
    return true;
}
