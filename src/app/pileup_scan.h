#pragma once

#include <QString>

class TNameList;

// Adds every immediate sub-folder of the data folder to `pileupFolders` (full
// paths) and its name to `pileupNames`. The lists are added to, not cleared.
void ScanPileupFolders(const QString &dataFolder, TNameList &pileupNames, TNameList &pileupFolders);
