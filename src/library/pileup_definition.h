#pragma once

#include "common/name_list.h"
#include "common/result.h"
#include "store/pileup_name.h"

#include <QString>

#include <optional>

class TPileupStore;

namespace DefineTexts {
inline const QString NoValidCalls = QStringLiteral("Please choose a valid calls file that exists - try again");
inline const QString NoAudio = QStringLiteral("Please choose an audio file that exists - try again");
inline const QString ValidCallsNotText =
    QStringLiteral("The valid calls file must be a .txt file, or the pileup could not find it - try again");
inline const QString AudioNotWaveOrMp3 =
    QStringLiteral("The audio file must be a .wav or .mp3 file, or the pileup could not find it - try again");
inline const QString NotDefined = QStringLiteral("The pileup was not defined.");
} // namespace DefineTexts

// What the define dialog collects.
struct TPileupDefinition
{
    QString name;           // as typed; blanks around it do not count
    QString validCallsFile; // full paths
    QString audioFile;
    QString introSkipText;  // the intro skip field, two characters
};

// Why the dialog cannot accept the entries (the text of the error box), or
// empty text when it can: the name checks, then the two files. A file must
// exist and carry the mark the store looks for (".TXT" for the valid calls,
// ".WAV" or ".MP3" for the audio), or the new pileup could never be run.
QString DefinitionProblem(const TPileupDefinition &definition, const TNameList &takenNames);

// A new pileup's folders on both sides of the store: the program side with
// WavesAndChecks, the data side with its four folders, and an empty
// "ReportsEmailAddr.csv" in its reports folder when there is none. Folders
// that exist are kept.
bool CreatePileupFolders(const TPileupStore &store, const TPileupName &name, QString *error);

// What defining did. The main window shows the two status texts once the
// files are in place, then scans the pileup folders again.
struct TDefineOutcome
{
    bool filesCopied = false;
    bool registered = false; // the score-history row was written
    QString copiedValidCallsFile;
    // What stopped the definition, or the row that could not be written.
    std::optional<TProblem> problem;
    QString usingPileupText() const { return QStringLiteral("Using Pileup ") + copiedValidCallsFile; }
    QString loggingText() const { return QStringLiteral("Logging to "); }
};

// Defines the pileup: its folders on both sides of the store (the program
// side with WavesAndChecks, the data side with its four folders), an empty
// "ReportsEmailAddr.csv" in its reports folder when there is none, the two
// files copied into WavesAndChecks (a file of the same name already there is
// kept), and its row appended to the score history and its backup. A folder
// or copy that fails is the problem and stops the definition before the
// pileup is registered, so a pileup that cannot be run is never offered.
// `takenWhenChecked` are the names the dialog checked the name against: a
// name that another station has taken since is refused (ClaimPileupName).
TDefineOutcome DefinePileup(const TPileupStore &store, const QString &scoreHistoryFile,
                            const QString &scoreHistoryBackupFile, const TPileupDefinition &definition,
                            const std::optional<TNameList> &takenWhenChecked = std::nullopt);
