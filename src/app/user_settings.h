#pragma once

#include <QString>

class IMessageBoxes;
struct TAppFolders;

inline const QString DefaultStyleName = QStringLiteral("Slate Classico");
// The style the program shows from its start until the settings name one.
inline const QString StartUpStyleName = QStringLiteral("Sapphire Kamri");

// The user's options kept in the settings file "PracticeRestart.rst".
struct TUserSettings
{
    QString activeStyle = StartUpStyleName;
    bool wantsSkipOptions = false;
    bool wantsSkipIntro = false;
    bool isComputerLogging = true;
    // Empty means the default folder is used.
    QString savedReportsFolder;
    QString savedScoresFolder;
};

// What reading the settings decided beyond the options themselves.
struct TSettingsOutcome
{
    bool fileFound = false;
    // The style the file names, to be applied (empty without a file).
    QString styleToApply;
    // The remembered pileup the user agreed to run again, started when the
    // main window is first activated.
    bool restartPending = false;
    QString activePileup;
};

// Reads the settings file into `settings` and asks whether to run the
// remembered pileup again. Keys are found without regard to case; the YES/NO
// values are compared exactly.
TSettingsOutcome ReadSettings(const TAppFolders &folders, TUserSettings &settings, IMessageBoxes &messages);

// The seven lines of the settings file, in their fixed order.
QStringList SettingsLines(const TUserSettings &settings, const QString &activePileup);

// Writes the seven lines, replacing the file.
bool WriteSettings(const TAppFolders &folders, const TUserSettings &settings, const QString &activePileup,
                   QString *error = nullptr);
