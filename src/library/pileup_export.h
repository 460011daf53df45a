#pragma once

#include "common/result.h"
#include "store/pileup_name.h"

#include <QString>
#include <QStringList>

class IMessageBoxes;
class TNameList;
class TPileupStore;

inline const QString NoCurrentPileupText = QStringLiteral("There is no current pileup to export");

// Done when the active pileup is one of the pileup folders of the data
// folder (letter case ignored); otherwise the problem is "There is no current
// pileup to export". No pileup active counts as none.
TStatus HasPileupToExport(const QString &activePileup, const TNameList &pileupNames);

// The folder an export of `pileup` into `targetFolder` fills: targetFolder/pileup.
QString ExportRootFolder(const TPileupName &pileup, const QString &targetFolder);

// "Exporting N to T/N", the path in the platform's own separators.
QString ExportQuestion(const TPileupName &pileup, const QString &targetFolder);

// Copies every file of the source folder (no sub-folders, in listing order)
// to the target folder as text: read by our text reader, written back with
// CR LF after every line in the encoding read (see encodingForWriting), an
// existing file replaced. A missing source folder copies nothing. Files that
// cannot be read or written are passed over and each adds a line to
// `problems`; the result is then false.
bool CopyFolderAsText(const QString &source, const QString &target, QStringList *problems = nullptr);

// The same, copying each file byte for byte (keeping its modification time).
bool CopyFolderBinary(const QString &source, const QString &target, QStringList *problems = nullptr);

enum class TExportResult {
    NotConfirmed,       // the user did not answer Yes; nothing was written
    Exported,
    ExportedWithProblems // some folders or files could not be written; a warning lists them
};

// Asks "Exporting N to T/N" and, on Yes, writes the export tree of the pileup
// under targetFolder/pileup, creating its folders one level at a time:
// On-Site/Logs and On-Site/TimedScores as text, On-Site/WavesAndChecks and a
// generated pileup's answer key (On-Site/AnswerKey.csv) byte for byte (from
// the program side), Off-Site/Logs and Off-Site/TimedScores as text
// (from this machine's data side). Files of an earlier export are replaced,
// others kept. A missing source folder leaves its target folder empty. A
// failure does not stop the export: everything that could not be created or
// copied is listed in one warning (an error box, see ExportProblemsText) for
// the window to show. No warning when all went well. Only the question is
// asked through `questions`.
TResult<TExportResult> ExportPileup(const TPileupStore &store, const TPileupName &pileup,
                                    const QString &targetFolder, IMessageBoxes &questions);

// The error box text listing what could not be exported (at most
// MaxListedProblems lines, then how many more).
inline constexpr int MaxListedProblems = 15;
QString ExportProblemsText(const QString &rootFolder, const QStringList &problems);
