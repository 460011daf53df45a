#pragma once

#include "common/name_list.h"

#include <QString>

// The pileup a player can sign in to: what loading it found. The loader
// makes it; the program keeps the one that is active and hands it to the run.
struct TActivePileup
{
    // The pileup's name, also the name of its two folders. Before anything
    // is loaded it may hold the pileup remembered from the last use.
    QString name;
    // The pileup was picked at random: its name and the log path are kept
    // out of the status bar.
    bool isRandomPileup = false;
    QString audioFile;
    // Empty when the pileup has no valid-calls file: it is active, but a run
    // of it is refused.
    QString validCallsFile;
    QString logsFolder;
    QString paperLogsFolder;
    QString timedScoresFolder;
    QString reportsFolder;
    TNameList computerLogNames = TNameList::sortedUnique();
    TNameList paperLogNames = TNameList::sortedUnique();

    // True once loading has set the folders; a remembered name alone is not loaded.
    bool isLoaded() const { return !logsFolder.isEmpty(); }
    // True when a computer or paper log of the pileup exists.
    bool HasLogs() const { return !computerLogNames.isEmpty() || !paperLogNames.isEmpty(); }
};
