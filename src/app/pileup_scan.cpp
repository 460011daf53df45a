/*
 * Lists the data folder's sub-folders once, then adds their full paths and their final names to
 * the two lists.
 */
#include "pileup_scan.h"

#include "common/file_system.h"
#include "common/name_list.h"

void ScanPileupFolders(const QString &dataFolder, TNameList &pileupNames, TNameList &pileupFolders)
{
    const QStringList folders = listSubfolders(dataFolder);
    QStringList names;
    for (const QString &folder : folders)
        names.append(fileNameOf(folder));
    pileupFolders.addLines(folders);
    pileupNames.addLines(names);
}
