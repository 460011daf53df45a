/*
 * Copies each file listed in the source folder into the target folder, replacing files of the same
 * name.
 */
#include "import_folder.h"

#include "common/file_system.h"

void ImportFolder(const QString &sourceFolder, const QString &targetFolder, QStringList *failures)
{
    if (!folderExists(sourceFolder) || !folderExists(targetFolder))
        return;
    for (const QString &file : listFiles(sourceFolder)) {
        QString error;
        const QString target = childPath(targetFolder, fileNameOf(file));
        // Only a Failed result records its error text, and only when a list was given.
        if (CopyFileBytes(file, target, TCopyMode::Replace, &error) == TCopyResult::Failed && failures)
            failures->append(error);
    }
}
