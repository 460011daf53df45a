#include "pileup_scan.h"

#include "common/file_system.h"
#include "common/name_list.h"

void ScanPileupFolders(const QString &dataFolder, TNameList &pileupNames, TNameList &pileupFolders)
{
    for (const QString &folder : listSubfolders(dataFolder)) {
        pileupFolders.add(folder);
        pileupNames.add(fileNameOf(folder));
    }
}
