#pragma once

#include <QString>

// Where the program keeps its files: the program folder (the executable's
// folder, no trailing separator) with what is installed beside it, and the
// data folder in the machine-wide shared documents folder (with a trailing
// separator) with everything this machine's runs produce.
struct TAppFolders
{
    QString programFolder;
    QString dataFolder;
    QString defaultReportsFolder;
    QString defaultScoresFolder;
    QString settingsFile;
    // This machine's own copy of the settings, "PracticeRestart-<station>.rst",
    // for a data folder that several stations share (user_settings.h).
    QString stationSettingsFile;
    QString morseRaceRestartFile;
    QString computerInstructFile;
    QString paperInstructFile;
    QString setupNotesFile;
    QString shippedScoreHistoryFile;
    QString scoreHistoryFile;
    QString scoreHistoryBackupFile;
    QString updatePageAddress;
    QString clubPageAddress;

    // Fills every path from the two folders. A data folder without a trailing
    // separator gets one.
    static TAppFolders forFolders(const QString &programFolder, const QString &dataFolder);
};

// "PracticeRestart-<station>.rst": the station's name with every character
// a file name may not hold (or that is not portable) replaced by "_".
QString StationSettingsFileName(const QString &station);

// The machine-wide shared documents folder: on Linux the folder named by
// QUORVEX_SHARED_DOCUMENTS when it is set, else the user's documents folder;
// on Windows the Public Documents folder.
QString sharedDocumentsFolder();

// sharedDocumentsFolder() + "Tavrik/Quorvex/", with existing folders matched
// without regard to letter case.
QString defaultDataFolder();

// Removes the temporaries that saves killed half-way left in the folders the
// program writes: the data folder and the program folder themselves, and the
// folders of every pileup on both sides; and the half-built pileups that a
// killed make-pileup left beside the others. Only our own temporaries go
// (IsOwnTemporaryFileName, removeStaleStagingFolders); a folder that cannot
// be written is passed over.
void RemoveOwnTemporaries(const TAppFolders &folders);
// The part of it in the pileups' folders (and the half-built pileups): a
// pileup's Logs folder may hold a hundred thousand runs, so the window shows
// first and tidies these afterwards.
void RemovePileupTemporaries(const TAppFolders &folders);

// Whether SetUpFolders removes the pileups' temporaries at once or leaves
// them for RemovePileupTemporaries.
enum class TPileupTidying { Now, Later };

// Creates the data folder and the two default saved-file folders when they
// are missing, removes our own left-over temporaries, then brings the working
// score history up to date.
bool SetUpFolders(const TAppFolders &folders, QString *error = nullptr,
                  TPileupTidying pileupTidying = TPileupTidying::Now);
