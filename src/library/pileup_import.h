#pragma once

#include "common/name_list.h"
#include "common/result.h"

#include <QString>

#include <optional>
#include <QStringList>

class TPileupStore;

namespace ImportTexts {
inline const QString OnSite = QStringLiteral("On-Site");
inline const QString OffSite = QStringLiteral("Off-Site");
inline const QString NoTree =
    QStringLiteral("This folder holds no exported pileup: choose the folder that holds On-Site and Off-Site - try again");
inline const QString NotImported = QStringLiteral("The pileup was not imported.");
inline const QString FilesNotImported = QStringLiteral("These files could not be imported:");
} // namespace ImportTexts

// What the import dialog collects.
struct TPileupImport
{
    QString name;          // as typed; blanks around it do not count
    QString rootFolder;    // the folder holding "On-Site" and "Off-Site"
    QString introSkipText; // the intro skip field, two characters
};

// An export tree's "On-Site/WavesAndChecks" folder, or empty text when the
// root is not an absolute path or the folder does not exist.
QString TreeWavesAndChecksFolder(const QString &rootFolder);

// Why the dialog cannot accept the entries, or empty text when it can: the
// name checks, then the root folder, which must hold "On-Site" or "Off-Site"
// (else the import would only make an empty pileup).
QString ImportProblem(const TPileupImport &import, const TNameList &takenNames);

// The files the dialog offers for measuring and listening.
struct TTreeFiles
{
    QString audioFile;      // the newest ".WAV" of the tree's WavesAndChecks
    QString validCallsFile; // the newest ".TXT" there
    // What the window shows: a missing valid-calls file, the store's error.
    QList<TProblem> problems;
};

// Looks the files up each time the root field changes, typed or picked. A
// WavesAndChecks folder without a valid-calls file gives the store's error,
// but only once for that folder: typing on past it, or back to it, does not
// give it again. A new use of the dialog forgets what was reported.
class TTreeFileLookup
{
public:
    TTreeFiles lookUp(const QString &rootFolder);
    void forgetReported() { m_reportedFolder.clear(); }

private:
    QString m_reportedFolder;
};

// What importing did.
struct TImportOutcome
{
    bool foldersMade = false;
    bool registered = false; // the score-history row was written
    QString row;
    QStringList failedCopies;
    // What went wrong, in order; the window and the command line show them.
    QList<TProblem> problems;
};

// Imports the tree: the pileup's folders on both sides of the store, then
// the six folders of the tree copied in, replacing files of the same name
// (on-site Logs, TimedScores and WavesAndChecks to the program side; off-site
// Logs, PaperLogs and TimedScores to the data side; a generated pileup's
// On-Site/AnswerKey.csv to the pileup's program-side folder), then the row rebuilt
// from the copied on-site files appended to the score history and its
// backup. Copies that fail are listed in one problem; the row still
// describes what arrived. A name that already has a score-history row gets a
// second one. A folder that cannot be made stops the import, and so does an
// on-site file that cannot be read (the results would leave it out): that is
// found before anything is written. `takenWhenChecked` are the names the
// dialog checked the name against: a name that another station has taken
// since is refused (ClaimPileupName).
TImportOutcome ImportPileup(const TPileupStore &store, const QString &scoreHistoryFile,
                            const QString &scoreHistoryBackupFile, const TPileupImport &import,
                            const std::optional<TNameList> &takenWhenChecked = std::nullopt);
