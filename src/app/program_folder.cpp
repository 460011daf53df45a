#include "program_folder.h"

#include "common/file_copy.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "library/admin_question.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString ScoreHistoryName = QStringLiteral("ScoreHistory.csv");

bool hasRowFor(const QStringList &rows, const QString &pileup)
{
    for (const QString &row : rows) {
        if (sameName(firstCommaField(row), pileup))
            return true;
    }
    return false;
}

void note(QStringList *problems, const QString &problem)
{
    if (!problem.isEmpty())
        problems->append(problem);
}

// Copies the pileup folder whole beside the program folder, then renames it
// into place: the rename is the one step that makes it appear.
bool copyPileupFolder(const QString &source, const QString &incomingFolder, const QString &target, QString *error)
{
    const QString staged = joinPath(incomingFolder, fileNameOf(source));
    QDir(staged).removeRecursively();
    if (!CopyFolderTree(source, staged, error))
        return false;
    if (QDir().rename(staged, target))
        return true;
    *error = QStringLiteral("Cannot move \"%1\" to \"%2\"")
                 .arg(QDir::toNativeSeparators(staged), QDir::toNativeSeparators(target));
    return false;
}

// The installation's own layout, spelt exactly: looked up without regard to
// case, a portable folder's missing "../share" would list its parent folder,
// Downloads say, at every start.
bool hasShippedFiles(const QString &executableFolder)
{
    return QFileInfo(ShippedFilesFolder(executableFolder)).isDir();
}

} // namespace

QString ShippedFilesFolder(const QString &executableFolder)
{
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/quorvex"));
}

QString PerUserProgramFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return joinPath(joinPath(base, QStringLiteral("Quorvex")), QStringLiteral("Program"));
}

TProgramLayout FindProgramLayout(const QString &executableFolder, const QString &userProgramFolder,
                                 bool executableFolderWritable)
{
    TProgramLayout layout;
    layout.programFolder = executableFolder;
    if (fileExists(childPath(executableFolder, ScoreHistoryName)))
        return layout;
    const QString shipped = ShippedFilesFolder(executableFolder);
    if (hasShippedFiles(executableFolder) || !executableFolderWritable) {
        layout.programFolder = userProgramFolder;
        layout.shippedFolder = shipped;
    }
    return layout;
}

TProgramLayout FindProgramLayout(const QString &executableFolder, const QString &userProgramFolder)
{
    // Writing is tried only when nothing else decides: where the file system
    // cannot make unnamed temporary files, the probe is a file in the folder,
    // and root's start of the installed program has no business in /usr/bin.
    const bool decided = fileExists(childPath(executableFolder, ScoreHistoryName))
        || hasShippedFiles(executableFolder);
    return FindProgramLayout(executableFolder, userProgramFolder, decided || CanWriteInFolder(executableFolder));
}

bool FillProgramFolder(const QString &shippedFolder, const QString &programFolder, QString *error)
{
    if (!createFolder(programFolder, error))
        return false;
    if (!folderExists(shippedFolder))
        return true;

    QStringList problems;
    for (const QString &file : listFiles(shippedFolder)) {
        if (sameName(fileNameOf(file), ScoreHistoryName))
            continue;
        QString problem;
        CopyFileBytes(file, childPath(programFolder, fileNameOf(file)), TCopyMode::KeepExisting, &problem);
        note(&problems, problem);
    }

    const QString userHistory = childPath(programFolder, ScoreHistoryName);
    TTextFile user;
    QString problem;
    if (fileExists(userHistory) && !readTextFile(userHistory, &user, &problem)) {
        // Without the user's rows nothing can tell a new pileup from one the
        // user has already; leave the pileups for a start that can read them.
        note(&problems, problem);
        if (error)
            *error = problems.join(u'\n');
        return false;
    }
    TTextFile shipped;
    const QString shippedHistory = childPath(shippedFolder, ScoreHistoryName);
    if (fileExists(shippedHistory) && !readTextFile(shippedHistory, &shipped, &problem))
        note(&problems, problem);
    if (!fileExists(userHistory))
        user.encoding = shipped.encoding;

    const QString incoming = programFolder + QStringLiteral(".incoming");
    QStringList failedPileups;
    for (const QString &folder : listSubfolders(shippedFolder)) {
        const QString pileup = fileNameOf(folder);
        const QString target = childPath(programFolder, pileup);
        if (hasRowFor(user.lines, pileup) || folderExists(target))
            continue;
        if (!createFolder(incoming, &problem) || !copyPileupFolder(folder, incoming, target, &problem)) {
            note(&problems, problem);
            failedPileups.append(pileup);
        }
    }
    QDir(incoming).removeRecursively();

    bool added = false;
    for (const QString &row : shipped.lines) {
        const QString pileup = firstCommaField(row);
        if (row.trimmed().isEmpty() || hasRowFor(user.lines, pileup) || failedPileups.contains(pileup, Qt::CaseInsensitive))
            continue;
        user.lines.append(row);
        added = true;
    }
    if ((added || !fileExists(userHistory)) && !writeTextFile(userHistory, user.lines, user.encoding, &problem))
        note(&problems, problem);

    if (problems.isEmpty())
        return true;
    if (error)
        *error = problems.join(u'\n');
    return false;
}

QString PrepareProgramFolder(const QString &executableFolder, QString *error)
{
    const TProgramLayout layout = FindProgramLayout(executableFolder, PerUserProgramFolder());
    if (layout.installed())
        FillProgramFolder(layout.shippedFolder, layout.programFolder, error);
    return layout.programFolder;
}
