#include "staged_folder.h"

#include "file_lock.h"
#include "file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

const QString StagingPrefix = QStringLiteral(".quorvex-staging-");
const QString BuildingLock = QStringLiteral(".building.lock");
// A build's lock held from another machine is taken for abandoned only once
// it is this old: its process cannot be asked after, and no build lasts an
// hour.
constexpr int BuildingStaleMs = 3600 * 1000;

std::unique_ptr<QLockFile> buildingLock(const QString &stagingFolder)
{
    auto lock = std::make_unique<QLockFile>(joinPath(stagingFolder, BuildingLock));
    lock->setStaleLockTime(BuildingStaleMs);
    return lock;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString moveError(const QString &target, const QString &reason)
{
    return QStringLiteral("Cannot put the new folder in place of \"%1\". %2")
        .arg(QDir::toNativeSeparators(target), reason);
}

bool plainRename(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

#ifdef Q_OS_LINUX
enum class TRenameResult { Done, Failed, Unsupported };

// renameat2 is Linux's: RENAME_EXCHANGE swaps two folders in one step and
// RENAME_NOREPLACE refuses to overwrite. Some file systems offer neither.
TRenameResult linuxRename(const QString &from, const QString &to, unsigned int flags)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                    flags) == 0)
        return TRenameResult::Done;
    return errno == EINVAL || errno == ENOSYS ? TRenameResult::Unsupported : TRenameResult::Failed;
}
#endif

} // namespace

TStagedFolder::TStagedFolder(const QString &target) : m_target(resolvePath(target))
{
    const QString parent = folderOf(m_target);
    createFolder(parent);
    // A start elsewhere that clears away leftovers may find the new folder
    // before its lock is taken and hold that lock itself while it empties
    // the folder; the build then leaves that folder to it and makes another.
    for (int attempt = 0; attempt < 10; ++attempt) {
        m_staging = std::make_unique<QTemporaryDir>(joinPath(parent, StagingPrefix + QStringLiteral("XXXXXX")));
        if (!m_staging->isValid())
            return;
        auto lock = buildingLock(m_staging->path());
        if (lock->tryLock(0)) {
            m_building = std::move(lock);
            return;
        }
        m_staging->setAutoRemove(false);
    }
}

TStagedFolder::~TStagedFolder() = default;

bool TStagedFolder::isValid(QString *error) const
{
    if (m_staging->isValid() && m_building)
        return true;
    if (error)
        *error = QStringLiteral("Cannot make a folder to build in beside \"%1\". %2")
                     .arg(QDir::toNativeSeparators(m_target), m_staging->errorString());
    return false;
}

QString TStagedFolder::buildFolder() const
{
    return m_staging->path();
}

bool TStagedFolder::commit(const QString &built, bool replace, QString *error)
{
    if (!isValid(error))
        return false;
    if (!QFileInfo(built).isDir() || folderOf(QDir::cleanPath(built)) != QDir::cleanPath(m_staging->path())) {
        if (error)
            *error = moveError(m_target, QStringLiteral("Nothing was built."));
        return false;
    }
    const bool exists = QFileInfo::exists(m_target) || QFileInfo(m_target).isSymLink();
    if (exists && !replace) {
        if (error)
            *error = moveError(m_target, QStringLiteral("It exists already."));
        return false;
    }
#ifdef Q_OS_LINUX
    const TRenameResult result = linuxRename(built, m_target, exists ? RENAME_EXCHANGE : RENAME_NOREPLACE);
    if (result == TRenameResult::Done)
        return true; // the old folder, if any, is now at `built` and goes with the staging folder
    if (result == TRenameResult::Failed) {
        if (error)
            *error = moveError(m_target, systemError());
        return false;
    }
#endif
    // Without an exchange the old folder is moved aside first; for that short
    // moment the target is missing, but never half there.
    if (exists && !plainRename(m_target, joinPath(m_staging->path(), QStringLiteral("old")))) {
        if (error)
            *error = moveError(m_target, systemError());
        return false;
    }
    if (!plainRename(built, m_target)) {
        if (error)
            *error = moveError(m_target, systemError());
        if (exists)
            plainRename(joinPath(m_staging->path(), QStringLiteral("old")), m_target);
        return false;
    }
    return true;
}

int removeStaleStagingFolders(const QString &parentFolder)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.quorvex-staging-[A-Za-z0-9]{6}$"));
    int removed = 0;
    for (const QString &folder : listSubfolders(parentFolder)) {
        if (!pattern.match(fileNameOf(folder)).hasMatch() || QFileInfo(folder).isSymLink())
            continue;
        // A build going on elsewhere holds its lock; one that died does not
        // (or left it stale), and then the lock is ours to take. It is held
        // while the folder is emptied, so that a build that has only just
        // made the folder cannot take it then (it makes another).
        const std::unique_ptr<QLockFile> lock = buildingLock(folder);
        if (!lock->tryLock(0)) {
            if (!IsLeftHolderless(*lock, joinPath(folder, BuildingLock)) || !lock->removeStaleLockFile()
                || !lock->tryLock(0))
                continue;
        }
        bool emptied = true;
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo &entry : entries) {
            if (entry.fileName() == BuildingLock)
                continue;
            emptied = (entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                          : QFile::remove(entry.filePath()))
                && emptied;
        }
        lock->unlock();
        if (emptied && QDir().rmdir(folder))
            ++removed;
    }
    return removed;
}
