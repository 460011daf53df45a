/*
 * Finds a module built alongside the program and loads one exported entry from it.
 * ModuleCandidatePaths gives the places to look in order, and LoadModuleEntry tries each with one
 * QLibrary until the symbol resolves.
 */
#include "module_library.h"

#include <QDir>
#include <QFileInfo>

QStringList ModuleCandidatePaths(const QString &programDir, const QString &fileName)
{
    const QDir dir(programDir);
    // cleanPath folds the ".." away, so the second path and any message naming it read plainly.
    return {dir.filePath(fileName),
            QDir::cleanPath(dir.filePath(QStringLiteral("../" QUORVEX_MODULE_INSTALL_DIR "/") + fileName))};
}

QFunctionPointer LoadModuleEntry(QLibrary &library, const QStringList &candidates, const char *symbol,
                                 QString *problem)
{
    QString reason;
    for (const QString &path : candidates) {
        // A path that is not a file (nothing there, a folder, a FIFO) is not
        // worth the loader's message.
        if (!QFileInfo(path).isFile())
            continue;
        library.setFileName(path);
        if (!library.load()) {
            // Only the last failure is kept; a later candidate's reason overwrites an earlier
            // one's.
            reason = library.errorString();
            continue;
        }
        if (const QFunctionPointer entry = library.resolve(symbol))
            return entry;
        reason = QStringLiteral("no %1 in %2").arg(QString::fromLatin1(symbol), QDir::toNativeSeparators(path));
        // Unloaded before the same QLibrary is pointed at the next candidate.
        library.unload();
    }
    if (reason.isEmpty() && candidates.isEmpty())
        reason = QStringLiteral("no place to look for it");
    if (reason.isEmpty()) {
        QStringList folders;
        for (const QString &path : candidates)
            folders << QDir::toNativeSeparators(QFileInfo(path).path());
        reason = QStringLiteral("no %1 in %2").arg(QFileInfo(candidates.first()).fileName(), folders.join(QStringLiteral(" or ")));
    }
    if (problem)
        *problem = reason;
    return nullptr;
}
