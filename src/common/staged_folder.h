#pragma once

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A folder built beside its final place and moved there only when whole, so
// that nobody (a reader, a later run, a program killed half-way) ever finds
// it half-written. Whatever files the builder puts in, all of them arrive.
//
//   TStagedFolder staged(target);
//   build a folder inside staged.buildFolder() ...
//   staged.commit(built, replace, &error);
//
// The building happens in a hidden folder ".quorvex-staging-XXXXXX" in the
// target's parent folder (made when missing), so that the move is a rename
// on one file system.
// Whatever is left of it goes when the object goes; a build killed outright
// leaves it for removeStaleStagingFolders. While the object lives, a lock file
// in the hidden folder tells other processes (other stations sharing the
// folder) that the build is going on.
class TStagedFolder
{
public:
    explicit TStagedFolder(const QString &target);
    ~TStagedFolder();

    TStagedFolder(const TStagedFolder &) = delete;
    TStagedFolder &operator=(const TStagedFolder &) = delete;

    // False (with the reason) when the staging folder could not be made.
    bool isValid(QString *error = nullptr) const;

    // The empty folder in which to build the new folder (under any name, as
    // a writer that takes a parent folder and a name makes it).
    QString buildFolder() const;

    // Moves the built folder (inside buildFolder()) to the target. Without `replace` an existing
    // target is refused. With it, the old folder is exchanged for the new one
    // in a single rename where the system offers one (Linux), so the target
    // is at every moment the whole old folder or the whole new one; the old
    // folder is then removed.
    bool commit(const QString &built, bool replace, QString *error);

private:
    QString m_target;
    std::unique_ptr<QTemporaryDir> m_staging;
    // After m_staging, so that it is given up before the folder goes.
    std::unique_ptr<QLockFile> m_building;
};

// Removes the staging folders that builds killed half-way left directly in
// `parentFolder`; gives how many were removed. Only folders named exactly as
// TStagedFolder names them are touched, and none whose build is still going
// on in another process.
int removeStaleStagingFolders(const QString &parentFolder);
