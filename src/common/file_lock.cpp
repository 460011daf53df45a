/*
 * Guards read-change-write of shared files with Qt's QLockFile. acquire sets the stale time, waits
 * up to the given limit, and turns each failure into a message that names either the holder or the
 * lock file. acquireFor and clearAbandoned both put the lock beside the guarded file, with its
 * last ending replaced by ".lock". clearAbandoned relies on IsLeftHolderless to remove a lock file
 * that never got its holder written. TFileLock owns its QLockFile through a unique_ptr and unlocks
 * it on release, on move-assignment or at destruction.
 */
#include "file_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

namespace {

// "quorvex-cli (process 1234) on the station BENCH-2", or what the lock file tells of it.
QString holderOf(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return QStringLiteral("another station");
    // Missing parts still give a readable text: an empty application shows as "a program" and an
    // empty host as "?".
    const QString program = application.isEmpty() ? QStringLiteral("a program") : application;
    return QStringLiteral("%1 (process %2) on the station %3")
        .arg(program, QString::number(pid), host.isEmpty() ? QStringLiteral("?") : host);
}

} // namespace

QString LockHeldTooLongText(const QString &guarded, const QString &holder, std::chrono::milliseconds wait)
{
    // The cast truncates, so a wait of 500 ms gives 0, which max turns into 1; the default 35000
    // ms gives 35.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    return QStringLiteral("%1 is being changed by %2, which has not finished within %3 seconds. Nothing was "
                          "changed; try again when it is done.")
        .arg(guarded, holder, QString::number(std::max<qint64>(1, seconds)));
}

TResult<TFileLock> TFileLock::acquire(const QString &lockFile, const QString &guarded,
                                      std::chrono::milliseconds wait)
{
    auto lock = std::make_unique<QLockFile>(lockFile);
    // Set before tryLock so that a lock older than StaleAfter is taken over within this same wait;
    // the default wait of 35000 ms exceeds 30000 ms.
    lock->setStaleLockTime(StaleAfter);
    if (lock->tryLock(wait))
        return TFileLock(std::move(lock));
    // Only LockFailedError means another holder has it, so only then is the lock file's holder
    // read for the message.
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        return TProblem::error(LockHeldTooLongText(guarded, holderOf(*lock), wait));
    case QLockFile::PermissionError:
        return TProblem::error(QStringLiteral("Cannot create the lock file \"%1\" that guards %2: the folder "
                                              "cannot be written. Nothing was changed.")
                                   .arg(QDir::toNativeSeparators(lockFile), guarded));
    // These two, and any other failure, fall through to the generic message below.
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return TProblem::error(QStringLiteral("Cannot create the lock file \"%1\" that guards %2. Nothing was changed.")
                               .arg(QDir::toNativeSeparators(lockFile), guarded));
}

TResult<TFileLock> TFileLock::acquireFor(const QString &file, std::chrono::milliseconds wait)
{
    const QFileInfo info(file);
    // completeBaseName drops only the last suffix, so "Scores.2.csv" gets "Scores.2.lock" in the
    // same folder.
    return acquire(info.dir().filePath(info.completeBaseName() + QStringLiteral(".lock")),
                   QStringLiteral("The file \"%1\"").arg(QDir::toNativeSeparators(file)), wait);
}

void TFileLock::clearAbandoned(const QString &file)
{
    const QFileInfo info(file);
    const QString lockFile = info.dir().filePath(info.completeBaseName() + QStringLiteral(".lock"));
    // Nearly always there is none, and taking one over to find that out
    // would make one and sync it to the disk.
    if (!QFileInfo::exists(lockFile))
        return;
    QLockFile lock(lockFile);
    lock.setStaleLockTime(StaleAfter);
    // A free lock, or one that QLockFile itself finds stale, is taken here, and unlock then
    // deletes the file.
    if (lock.tryLock(0)) {
        lock.unlock();
        return;
    }
    if (IsLeftHolderless(lock, lockFile))
        lock.removeStaleLockFile();
}

namespace {

bool hasHolder(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application);
}

} // namespace

bool IsLeftHolderless(const QLockFile &lock, const QString &lockFile)
{
    // A readable holder means a process wrote its details, so the plain stale rules of QLockFile
    // apply instead.
    if (lock.error() != QLockFile::LockFailedError || hasHolder(lock))
        return false;
    // For example, a file last modified 6 seconds ago counts at once (6 >= 5), while one 2 seconds
    // old gets the recheck below.
    if (QFileInfo(lockFile).lastModified().secsTo(QDateTime::currentDateTime()) >= TFileLock::HolderlessAfter.count())
        return true;
    // New: a live process may be writing its holder into it just now, which
    // takes it a moment; one still without a holder a little later was left
    // by a process killed in between.
    QThread::msleep(static_cast<unsigned long>(TFileLock::HolderRecheck.count()));
    return !hasHolder(lock);
}

TFileLock::TFileLock(std::unique_ptr<QLockFile> lock) : m_lock(std::move(lock)) {}

TFileLock::TFileLock(TFileLock &&other) noexcept = default;

TFileLock &TFileLock::operator=(TFileLock &&other) noexcept
{
    if (this != &other) {
        // The lock this object held is given up first so that it is not left on disk; the
        // self-check keeps a self-assignment from unlocking its own lock.
        release();
        m_lock = std::move(other.m_lock);
    }
    return *this;
}

TFileLock::~TFileLock()
{
    release();
}

void TFileLock::release()
{
    if (m_lock)
        m_lock->unlock();
    // After reset, a second release or the destructor of a moved-from object does nothing.
    m_lock.reset();
}

QString ThisStationName()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("this station") : host;
}
