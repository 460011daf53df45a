#pragma once

#include <QByteArray>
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

// The shared settings file as this station last saw it (read or wrote it):
// whether it existed, and its bytes.
struct TSharedSettingsSeen
{
    bool exists = false;
    QByteArray bytes;

    bool operator==(const TSharedSettingsSeen &other) const = default;
};

// What reading the settings decided beyond the options themselves.
struct TSettingsOutcome
{
    bool fileFound = false;
    // The style the file names, to be applied (empty without a file).
    QString styleToApply;
    // The pileup the file remembers (empty when it names none), which the
    // main window offers to run again once it is on the screen
    // (AskToRunAgain).
    QString storedPileup;
    // Kept until the settings are written (WriteSettings).
    TSharedSettingsSeen sharedSeen;
};

// Several stations may share one data folder, and with it the settings file
// "PracticeRestart.rst". A station that finds the shared file as it last saw
// it (one machine on its own, or the first station of an evening to write)
// keeps writing it. A station that finds it changed by another station
// writes a copy of its own instead, `stationSettingsFile` (named after the
// machine), and from then on reads that copy first: its style, its options
// and the pileup it offers to run again are its own.

// Reads the settings file (the station's own copy when there is one, else the
// shared file) into `settings`. Keys are found without regard to case; the
// YES/NO values are compared exactly.
TSettingsOutcome ReadSettings(const TAppFolders &folders, TUserSettings &settings);

// Asks whether to run the remembered pileup again; true for Yes.
bool AskToRunAgain(IMessageBoxes &messages, const QString &storedPileup);

// The seven lines of the settings file, in their fixed order.
QStringList SettingsLines(const TUserSettings &settings, const QString &activePileup);

// Writes the seven lines, replacing the file: the station's own copy when
// there is one, the shared file when it is as `seen` says (which then records
// what was written), and otherwise a new copy of the station's own.
bool WriteSettings(const TAppFolders &folders, const TUserSettings &settings, const QString &activePileup,
                   TSharedSettingsSeen &seen, QString *error = nullptr);
