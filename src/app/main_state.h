#pragma once

#include "app/app_folders.h"
#include "app/user_settings.h"
#include "common/name_list.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The state the main window shares with every command: folders and settings,
// the active pileup, the run in progress, and the pileup lists. One instance
// lives as long as the main window.
struct TMainState
{
    TAppFolders folders;
    TUserSettings settings;

    // The active pileup.
    QString activePileup;
    bool isRandomPileup = false;
    QString audioFile;
    QString validCallsFile;
    QString logsFolder;
    QString paperLogsFolder;
    QString timedScoresFolder;
    QString reportsFolder;
    TNameList validCalls = TNameList::sortedUnique();
    TNameList computerLogNames = TNameList::sortedUnique();
    TNameList paperLogNames = TNameList::sortedUnique();
    QString winnerSummary;
    // The run whose row the scoreboard colours: the last run that ended.
    QString highlightName;

    // The run.
    QString runName;
    QString computerLogFile;
    QString paperLogFile;
    QString timedScoreFile;
    int skipSeconds = 0;
    int runSeconds = 0;
    QDateTime runStart;
    int callsCopied = 0;
    int charsInCalls = 0;
    TNameList loggedCalls = TNameList::sortedUnique();
    TNameList timedScoreLines;
    bool runInProgress = false;

    // The pileup lists.
    TNameList pileupNames = TNameList::sortedUnique();
    TNameList pileupFolders = TNameList::sortedUnique();
    TNameList availablePileups = TNameList::sortedUnique();

    // Window bookkeeping.
    bool restartPending = false;
    bool showingComputerInstruct = true;

    // True when a computer or paper log of the active pileup exists.
    bool HasLogs() const { return !computerLogNames.isEmpty() || !paperLogNames.isEmpty(); }
};

// The six prompts of the bottom instruction panel.
namespace Prompts {
inline const QString SignIn = QStringLiteral("Please enter your call sign in the Player's Call Sign Window");
inline const QString AudioSoon = QStringLiteral("The audio will start soon with an intro and then CQTEST.");
inline const QString PaperHeader = QStringLiteral("Make sure your call is at the top of your log sheet");
inline const QString TypeCalls = QStringLiteral("After CQTEST type each call and follow it with Enter");
inline const QString WriteCalls = QStringLiteral("After CQTEST record each call on your paper log");
inline const QString RunOver = QStringLiteral("Once the run is over your score will appear on the scoreboard");
} // namespace Prompts
