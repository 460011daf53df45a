/*
 * Writes a pileup's export tree under targetFolder/pileup after asking once. A TExportRun carries
 * the run's state (the folders it failed to make and every problem text), so making folders and
 * copying go on past failures and the problems end up in one warning. Folders are made parents
 * first, and each copy goes only into a folder that exists.
 */
#include "pileup_export.h"

#include "common/file_copy.h"
#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/name_list.h"
#include "common/text_file.h"
#include "store/answer_key.h"
#include "library/export_tree.h"
#include "store/pileup_store.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Reads the whole file with the text reader and writes its lines back in the encoding read; a
// failure at either step leaves its reason in `error`.
bool copyAsText(const QString &source, const QString &target, QString *error)
{
    TTextFile file;
    return readTextFile(source, &file, error) && writeTextFile(target, file.lines, file.encoding, error);
}

using TFileCopier = bool (*)(const QString &source, const QString &target, QString *error);

// Every file is tried even after a failure; each failure's reason is appended when `problems` is
// given, and any failure makes the result false.
bool copyFolder(const QString &source, const QString &target, TFileCopier copier, QStringList *problems)
{
    bool allCopied = true;
    for (const QString &file : listFiles(source)) {
        QString error;
        if (copier(file, childPath(target, fileNameOf(file)), &error))
            continue;
        allCopied = false;
        if (problems)
            problems->append(error);
    }
    return allCopied;
}

// One export: creates the folders and copies, noting every failure.
class TExportRun
{
public:
    explicit TExportRun(const QString &root) : m_tree(root) {}

    const TExportTree &tree() const { return m_tree; }
    const QStringList &problems() const { return m_problems; }

    // Creates the folder when missing, one level only. Below a folder that
    // could not be created nothing more is tried: its failure says it all.
    void makeFolder(const QString &path)
    {
        const QString resolved = resolvePath(path);
        // An existing folder counts as made, so exporting over an earlier export goes on.
        if (QFileInfo(resolved).isDir())
            return;
        // A folder whose parent failed is noted as failed without trying mkdir and without a
        // problem line. For example, when the root cannot be made, On-Site and On-Site/Logs are
        // only noted, and the root's line is the only one given.
        const bool parentFailed = m_failedFolders.contains(resolvePath(folderOf(resolved)));
        if (!parentFailed && QDir().mkdir(resolved))
            return;
        m_failedFolders.append(resolved);
        if (!parentFailed)
            m_problems.append(QStringLiteral("Unable to create directory \"%1\"").arg(QDir::toNativeSeparators(resolved)));
    }

    // Copies into a target folder that exists; into one that could not be
    // created nothing is copied (its failure has been noted).
    void copyText(const QString &source, const QString &target)
    {
        if (folderExists(target))
            CopyFolderAsText(source, target, &m_problems);
    }
    void copyBinary(const QString &source, const QString &target)
    {
        if (folderExists(target))
            CopyFolderBinary(source, target, &m_problems);
    }

    // One file, byte for byte, when it exists.
    void copyFileIfPresent(const QString &source, const QString &target)
    {
        if (!fileExists(source) || !folderExists(folderOf(target)))
            return;
        QString error;
        // Replace overwrites a file of an earlier export; any result other than Copied adds its
        // reason.
        if (CopyFileBytes(source, target, TCopyMode::Replace, &error) != TCopyResult::Copied)
            m_problems.append(error);
    }

private:
    TExportTree m_tree;
    QStringList m_problems;
    // Resolved paths of folders that could not be made; makeFolder looks up each new folder's
    // parent here.
    QStringList m_failedFolders;
};

void exportOnSite(const TPileupStore &store, const TPileupName &pileup, TExportRun &run)
{
    const TExportTree &tree = run.tree();
    // On-Site must be made, or fail, before its three subfolders, because the parent check in
    // makeFolder depends on it.
    run.makeFolder(tree.onSite());
    run.makeFolder(tree.onSiteLogs());
    run.makeFolder(tree.onSiteTimedScores());
    run.makeFolder(tree.onSiteWavesAndChecks());
    run.copyText(store.onSiteLogsFolder(pileup), tree.onSiteLogs());
    run.copyText(store.onSiteTimedScoresFolder(pileup), tree.onSiteTimedScores());
    run.copyBinary(store.wavesAndChecksFolder(pileup), tree.onSiteWavesAndChecks());
    // Only a generated pileup has an answer key; without one nothing is copied and no problem is
    // noted.
    run.copyFileIfPresent(AnswerKeyFile(store, pileup), tree.onSiteAnswerKey());
}

void exportOffSite(const TPileupStore &store, const TPileupName &pileup, TExportRun &run)
{
    const TExportTree &tree = run.tree();
    run.makeFolder(tree.offSite());
    run.makeFolder(tree.offSiteLogs());
    run.makeFolder(tree.offSiteTimedScores());
    run.copyText(store.logsFolder(pileup), tree.offSiteLogs());
    run.copyText(store.timedScoresFolder(pileup), tree.offSiteTimedScores());
}

} // namespace

TStatus HasPileupToExport(const QString &activePileup, const TNameList &pileupNames)
{
    // An empty active pileup is refused before the lookup.
    if (!activePileup.isEmpty() && pileupNames.contains(activePileup))
        return TStatus::done();
    return TProblem::error(NoCurrentPileupText);
}

QString ExportRootFolder(const TPileupName &pileup, const QString &targetFolder)
{
    return joinPath(targetFolder, pileup.text());
}

QString ExportQuestion(const TPileupName &pileup, const QString &targetFolder)
{
    return QStringLiteral("Exporting ") + pileup.text() + QStringLiteral(" to ")
        + QDir::toNativeSeparators(ExportRootFolder(pileup, targetFolder));
}

bool CopyFolderAsText(const QString &source, const QString &target, QStringList *problems)
{
    return copyFolder(source, target, copyAsText, problems);
}

bool CopyFolderBinary(const QString &source, const QString &target, QStringList *problems)
{
    return copyFolder(
        source, target,
        [](const QString &from, const QString &to, QString *error) {
            return CopyFileBytes(from, to, TCopyMode::Replace, error) == TCopyResult::Copied;
        },
        problems);
}

TResult<TExportResult> ExportPileup(const TPileupStore &store, const TPileupName &pileup,
                                    const QString &targetFolder, IMessageBoxes &questions)
{
    // Both No and Cancel end the export before any folder is made.
    if (questions.askYesNoCancel(ExportQuestion(pileup, targetFolder)) != TAnswer::Yes)
        return TExportResult::NotConfirmed;
    TExportRun run(ExportRootFolder(pileup, targetFolder));
    // The root is made first so that its failure is noted once and stands for the whole tree.
    run.makeFolder(run.tree().root());
    exportOnSite(store, pileup, run);
    exportOffSite(store, pileup, run);
    // Problems do not make the export fail: the result is ExportedWithProblems, with the problems
    // as one warning.
    if (run.problems().isEmpty())
        return TExportResult::Exported;
    TResult<TExportResult> outcome(TExportResult::ExportedWithProblems);
    outcome.addWarning(TProblem::error(ExportProblemsText(run.tree().root(), run.problems())));
    return outcome;
}

QString ExportProblemsText(const QString &rootFolder, const QStringList &problems)
{
    QString text = QStringLiteral("Not everything could be exported to \"%1\":\n")
                       .arg(QDir::toNativeSeparators(rootFolder));
    // Example: with 20 problems the first 15 are listed, followed by "... and 5 more"; with 15 or
    // fewer there is no tail.
    const int listed = std::min(static_cast<int>(problems.size()), MaxListedProblems);
    for (int index = 0; index < listed; ++index)
        text += u'\n' + problems.at(index);
    if (problems.size() > listed)
        text += QStringLiteral("\n... and %1 more").arg(problems.size() - listed);
    return text;
}
