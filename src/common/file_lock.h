#pragma once

#include "common/result.h"

#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

// A lock file that guards a read-change-write of files which several
// processes change: several stations on one shared folder, or the program
// and quorvex-cli on one machine. Qt's QLockFile does the work: the lock file
// is made only if new (which a share must support), it names the process and
// the machine holding it, and one left by a process that died is taken over
// (on the same machine at once, from another machine once it is older than
// StaleAfter). Every change we guard is over in well under a second, so a
// lock held longer than the wait is reported rather than waited out.
class QLockFile;

// Whether `lock`, which could not be taken just now, is a lock file without
// its holder written in it, left by a process killed the moment it made it.
// A live process makes its lock file first and writes its holder a moment
// later, so a new one counts only if it is still without a holder after
// TFileLock::HolderRecheck (an old one at once).
bool IsLeftHolderless(const QLockFile &lock, const QString &lockFile);

class [[nodiscard]] TFileLock
{
public:
    // How long a station waits for another to finish; longer than StaleAfter,
    // so that a lock left by a station that died is taken over in one wait.
    static constexpr std::chrono::milliseconds DefaultWait{35000};
    static constexpr std::chrono::milliseconds StaleAfter{30000};
    // A lock file without its holder is taken for left behind when it is
    // this old, or when it still has none after HolderRecheck (a live
    // process fills its lock file within moments of making it).
    static constexpr std::chrono::seconds HolderlessAfter{5};
    static constexpr std::chrono::milliseconds HolderRecheck{250};

    // Takes the lock `lockFile`, waiting up to `wait`. `guarded` names what the
    // lock guards in the message shown when it cannot be had.
    static TResult<TFileLock> acquire(const QString &lockFile, const QString &guarded,
                                      std::chrono::milliseconds wait = DefaultWait);

    // Takes the lock beside a shared file: "ScoreHistory.lock" for
    // "ScoreHistory.csv" (its last ending replaced, so that the lock's name is
    // no longer than the file's).
    static TResult<TFileLock> acquireFor(const QString &file, std::chrono::milliseconds wait = DefaultWait);

    // Removes the lock beside the file when its process is gone: a lock file
    // of a dead process on this machine, or one without its holder written
    // in it (killed the moment it made it; see IsLeftHolderless). A live
    // holder's lock stays.
    static void clearAbandoned(const QString &file);

    TFileLock(TFileLock &&other) noexcept;
    TFileLock &operator=(TFileLock &&other) noexcept;
    ~TFileLock();

    // Gives the lock up before the end of the scope.
    void release();

private:
    explicit TFileLock(std::unique_ptr<QLockFile> lock);

    std::unique_ptr<QLockFile> m_lock;
};

// The message when a lock is held by another process for longer than we wait.
QString LockHeldTooLongText(const QString &guarded, const QString &holder, std::chrono::milliseconds wait);

// This machine's name, as lock files, run marks and a station's own settings
// file carry it.
QString ThisStationName();
