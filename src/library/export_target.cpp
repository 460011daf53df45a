/*
 * Picks the folder the export chooser opens on and makes the one-level sub-folder typed into it.
 */
#include "export_target.h"

#include "common/file_system.h"

#include <QDir>
#include <QFileInfo>

QString ExportStartFolder(const QString &lastUsed, const QString &documentsFolder)
{
    QString folder = QDir::cleanPath(lastUsed);
    // Walks up from the last-used folder: with only /a existing, /a/b/c, /a/b, then /a are tried.
    // The walk stops at the root, whose parent is itself, and at a relative path's "."; an empty
    // lastUsed never enters the loop.
    while (!lastUsed.isEmpty() && !folder.isEmpty()) {
        if (folderExists(folder))
            return resolvePath(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder || parent == QStringLiteral("."))
            break;
        folder = parent;
    }
    return documentsFolder;
}

TSubfolderResult CreateExportSubfolder(const QString &folder, const QString &name, QString *created,
                                       QString *error)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return TSubfolderResult::NoName;
    // Separators, "." and ".." are refused so that the name cannot leave folder or reach deeper
    // into it.
    if (trimmed.contains(u'/') || trimmed.contains(u'\\') || trimmed == QStringLiteral(".")
        || trimmed == QStringLiteral("..")) {
        if (error)
            *error = QStringLiteral("\"%1\" is not the name of a sub-directory").arg(trimmed);
        return TSubfolderResult::Failed;
    }
    const QString path = childPath(folder, trimmed);
    // An existing directory skips mkdir and counts as created.
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path)) {
        if (error)
            *error = QStringLiteral("Unable to create directory \"%1\"").arg(QDir::toNativeSeparators(path));
        return TSubfolderResult::Failed;
    }
    if (created)
        *created = path;
    return TSubfolderResult::Created;
}
