#pragma once

#include <QString>

enum class TCopyMode {
    KeepExisting, // a file already at the target stays as it is
    Replace,      // a file already at the target is replaced
};

enum class TCopyResult { Copied, Kept, Failed };

// Copies a file byte for byte, keeping its modification time: the store picks
// the newest audio and valid-calls files by that time, so a copy must not
// change which of them is chosen. The target is written through a temporary
// file, so a failed copy never leaves half a file. The target's name is
// matched without regard to letter case.
TCopyResult CopyFileBytes(const QString &source, const QString &target, TCopyMode mode, QString *error = nullptr);

// Copies the folder with its files and sub-folders, at any depth, each file as
// CopyFileBytes does (Replace). Stops at the first failure, saying which.
bool CopyFolderTree(const QString &source, const QString &target, QString *error = nullptr);
