/*
 * Checks the import dialog's entries and imports an exported tree into the store. The tree's
 * on-site results are computed first, before anything is claimed or written. Then the name is
 * claimed, the store's folders are made and the tree is copied, and the results are computed again
 * from the store before the row is appended. Failed copies are reported but do not stop the
 * import. TTreeFileLookup remembers one folder so that its problems are shown only once.
 */
#include "pileup_import.h"

#include "common/file_system.h"
#include "store/answer_key.h"
#include "library/pileup_claim.h"
#include "library/export_tree.h"
#include "library/import_folder.h"
#include "library/onsite_summary.h"
#include "store/pileup_name_check.h"
#include "store/pileup_store.h"
#include "scoring/score_history.h"

#include <QDir>

namespace {

// Gives root/side/folder, or root/side when no folder is named.
QString treeFolder(const QString &rootFolder, const QString &side, const QString &folder = {})
{
    const QString sideFolder = childPath(rootFolder, side);
    return folder.isEmpty() ? sideFolder : childPath(sideFolder, folder);
}

// Makes all seven store folders that copyTree fills; the first one that cannot be made stops the
// rest.
bool createFolders(const TPileupStore &store, const TPileupName &name, QString *error)
{
    for (const QString &folder :
         {store.wavesAndChecksFolder(name), store.onSiteLogsFolder(name), store.onSiteTimedScoresFolder(name),
          store.logsFolder(name), store.timedScoresFolder(name), store.paperLogsFolder(name),
          store.reportsFolder(name)}) {
        if (!createFolder(folder, error))
            return false;
    }
    return true;
}

QStringList copyTree(const TPileupStore &store, const TPileupName &name, const QString &root)
{
    QStringList failures;
    // Each tree folder is copied into its store counterpart; failures go into one list and the
    // remaining folders are still copied.
    ImportFolder(treeFolder(root, ImportTexts::OnSite, StoreNames::Logs), store.onSiteLogsFolder(name), &failures);
    ImportFolder(treeFolder(root, ImportTexts::OnSite, StoreNames::TimedScores), store.onSiteTimedScoresFolder(name),
                 &failures);
    ImportFolder(treeFolder(root, ImportTexts::OnSite, StoreNames::WavesAndChecks), store.wavesAndChecksFolder(name),
                 &failures);
    ImportFolder(treeFolder(root, ImportTexts::OffSite, StoreNames::Logs), store.logsFolder(name), &failures);
    ImportFolder(treeFolder(root, ImportTexts::OffSite, StoreNames::PaperLogs), store.paperLogsFolder(name), &failures);
    ImportFolder(treeFolder(root, ImportTexts::OffSite, StoreNames::TimedScores), store.timedScoresFolder(name),
                 &failures);
    // A generated pileup's answer key; a tree without one imports as ever.
    const QString answerKey = TExportTree(root).onSiteAnswerKey();
    QString error;
    // A missing answer key is no failure; one that fails to copy is.
    if (fileExists(answerKey)
        && CopyFileBytes(answerKey, AnswerKeyFile(store, name), TCopyMode::Replace, &error) == TCopyResult::Failed)
        failures.append(error);
    return failures;
}

} // namespace

QString TreeWavesAndChecksFolder(const QString &rootFolder)
{
    // A relative root gives empty text, and so does a tree without this folder.
    if (!QDir::isAbsolutePath(rootFolder))
        return {};
    const QString folder = treeFolder(rootFolder, ImportTexts::OnSite, StoreNames::WavesAndChecks);
    return folderExists(folder) ? QDir::cleanPath(folder) : QString();
}

QString ImportProblem(const TPileupImport &import, const TNameList &takenNames)
{
    const QString nameProblem = PileupNameProblem(import.name, takenNames);
    if (!nameProblem.isEmpty())
        return nameProblem;
    const QString &root = import.rootFolder;
    // Either side's folder makes a tree; what the side folders contain is not checked here.
    const bool isTree = QDir::isAbsolutePath(root) && (folderExists(treeFolder(root, ImportTexts::OnSite)) ||
                                                       folderExists(treeFolder(root, ImportTexts::OffSite)));
    return isTree ? QString() : ImportTexts::NoTree;
}

TTreeFiles TTreeFileLookup::lookUp(const QString &rootFolder)
{
    TTreeFiles files;
    const QString folder = TreeWavesAndChecksFolder(rootFolder);
    if (folder.isEmpty())
        return files;
    // The run finds MP3 files too, but the dialog measures only WAV files.
    files.audioFile = ChooseNewestFile(folder, {QStringLiteral(".WAV")});
    // A folder with no valid-calls file has its problems given only once. It is remembered, later
    // lookups of it return no problems, and the memory is cleared once a file is found there.
    const bool alreadyReported = sameName(folder, m_reportedFolder);
    const TResult<QString> validCallsFile = RequireValidCallsFile(folder);
    if (!alreadyReported) {
        files.problems = validCallsFile.warnings();
        if (!validCallsFile)
            files.problems.append(validCallsFile.problem());
    }
    files.validCallsFile = validCallsFile ? *validCallsFile : QString();
    if (files.validCallsFile.isEmpty())
        m_reportedFolder = folder;
    else if (alreadyReported)
        m_reportedFolder.clear();
    return files;
}

TImportOutcome ImportPileup(const TPileupStore &store, const QString &scoreHistoryFile,
                            const QString &scoreHistoryBackupFile, const TPileupImport &import,
                            const std::optional<TNameList> &takenWhenChecked)
{
    TImportOutcome outcome;
    const std::optional<TPileupName> name = TPileupName::fromText(TrimmedPileupName(import.name));
    if (!name) {
        outcome.problems.append(TProblem::error(PileupNameTexts::NotFolderName));
        return outcome;
    }
    QString error;
    // The tree's On-Site part is laid out as a pileup's program-side folder,
    // so its results can be worked out before anything is written: an
    // on-site file that cannot be read would change the winner unseen.
    const QString unreadable =
        ComputeOnSiteResults(TPileupStore(import.rootFolder, QString()), TPileupName("On-Site")).error;
    if (!unreadable.isEmpty()) {
        outcome.problems.append(TProblem::error(unreadable + u' ' + ImportTexts::NotImported));
        return outcome;
    }
    if (const TStatus claimed = ClaimPileupName(store, *name, scoreHistoryFile, takenWhenChecked); !claimed.ok()) {
        // The taken-name text stands alone; other claim failures get the not-imported text
        // appended.
        outcome.problems.append(TProblem::error(claimed.problem().text == PileupNameTexts::Taken
                                                    ? claimed.problem().text
                                                    : claimed.problem().text + u' ' + ImportTexts::NotImported));
        return outcome;
    }
    if (!createFolders(store, *name, &error)) {
        outcome.problems.append(TProblem::error(error + u' ' + ImportTexts::NotImported));
        return outcome;
    }
    // Set once the store's folders exist; later failures do not unset it.
    outcome.foldersMade = true;
    outcome.failedCopies = copyTree(store, *name, import.rootFolder);
    if (!outcome.failedCopies.isEmpty())
        outcome.problems.append(
            TProblem::error(ImportTexts::FilesNotImported + u'\n' + outcome.failedCopies.join(u'\n')));
    // Results come from the copied files, and their warnings are passed on even when an error then
    // stops the import.
    const TOnSiteResults results = ComputeOnSiteResults(store, *name);
    outcome.problems.append(results.warnings);
    if (!results.error.isEmpty()) {
        outcome.problems.append(TProblem::error(results.error + u' ' + ImportTexts::NotImported));
        return outcome;
    }
    outcome.row = BuildOnSiteSummaryRow(store, *name, results, import.introSkipText);
    // A row that cannot be appended leaves the copied files in place, with registered false and
    // the reason added to the problems.
    outcome.registered = TScoreHistoryFile::Append(scoreHistoryFile, scoreHistoryBackupFile, outcome.row, &error);
    if (!outcome.registered)
        outcome.problems.append(TProblem::error(error));
    return outcome;
}
