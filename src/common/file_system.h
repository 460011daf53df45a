#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

#include "name_index.h"

// File-system helpers. Folder and file names are looked up without regard to
// letter case, as on Windows, so that a pileup folder copied from Windows as
// "logs" is found as "Logs". Listings come in case-insensitive name order, so
// that "the one listed later" means the same on every platform.

// folder + "/" + name, whatever separator the folder already ends with.
QString joinPath(const QString &folder, const QString &name);

// The path of an existing file or folder whose components match `path` without
// regard to letter case; `path` itself when it exists or nothing matches. A
// path whose leading part exists but whose last part does not keeps the
// existing part's real spelling.
QString resolvePath(const QString &path);

// joinPath(folder, name) resolved as above.
QString childPath(const QString &folder, const QString &name);

// childPath for many names in one folder: the folder is listed once, when a
// name is first not found as spelt, rather than once for every such name.
// The entries are those of that moment; tell it of the files written since
// (added) so that a later name in other letter case finds them.
class TFolderEntries
{
public:
    explicit TFolderEntries(const QString &folder);

    // The same path as childPath(folder, name).
    QString childPath(const QString &name) const;
    // An entry of this name exists now.
    void added(const QString &name);

private:
    void list() const;
    void remember(const QString &entry) const;

    QString m_folder;
    mutable bool m_listed = false;
    mutable QString m_realFolder;  // the folder as resolvePath spells it
    mutable TNameIndex m_index;    // the listed names, letter case ignored
    mutable QStringList m_entries; // by index: the entry resolvePath picks for the name
};

bool folderExists(const QString &path);
bool fileExists(const QString &path);
// Whether nothing at all is at the path now, not even a link to nowhere: a
// file listed earlier that another process (another station) has removed
// since, which a pass over a listing passes over rather than fails on.
bool entryGone(const QString &path);

// Creates the folder and any missing parents. True when it exists afterwards.
bool createFolder(const QString &path, QString *error = nullptr);

// Creates an empty file that must not exist yet. False when it exists or the
// name cannot be created.
bool createEmptyFile(const QString &path, QString *error = nullptr);

bool removeFile(const QString &path);

// Opens a file for reading, but only a regular file or a link to one: a FIFO
// would block the reader until some writer came, and a device such as
// /dev/zero never ends. The error names the file.
bool openForReading(QFile &file, const QString &path, QString *error = nullptr);

// Full paths of the files directly in `folder` (no sub-folders), in
// case-insensitive name order. A missing folder gives no files. Temporaries
// that a killed save of ours left (IsOwnTemporaryFileName) are not listed:
// they are no data, and may be cut short.
QStringList listFiles(const QString &folder);

// Whether listFiles(folder) would give a file that `accepts` (any file when
// it is empty). It stops at the first one, in no order: a menu that only
// asks whether a pileup has logs reads one entry of a folder of thousands.
bool anyFile(const QString &folder, const std::function<bool(const QString &path)> &accepts = {});

// The names of the files directly in the folder that are not valid UTF-8
// (copied from a system with another code page). Qt leaves such files out of
// every listing and no path built from the name opens them, so they would
// vanish without a word; callers use this to say which file was skipped.
// Each bad byte shows as U+FFFD. Always empty where names are not bytes.
QStringList unreadableFileNames(const QString &folder);

// Why such a file was skipped, for the player.
QString unreadableNameText(const QString &folder, const QString &shownName);

// A temporary of our saves older than this is one a killed save left; a
// younger one may belong to a save still going on at another station.
inline constexpr qint64 TemporaryFileStaleSeconds = 10 * 60;

// Removes the temporaries that killed saves of ours left directly in the
// folder (those older than TemporaryFileStaleSeconds); gives how many were
// removed. Nothing else is touched.
int removeOwnTemporaryFiles(const QString &folder);

// Full paths of the sub-folders directly in `folder`, in case-insensitive order.
QStringList listSubfolders(const QString &folder);

QDateTime modificationTime(const QString &path);

// "a/b/c.log" -> "c.log"
QString fileNameOf(const QString &path);
// "a/b/c.log" -> "a/b"
QString folderOf(const QString &path);
// The file name with the text from its last "." on removed: "c.txt.bak" -> "c.txt".
QString withoutExtension(const QString &fileName);

// The file-type test: `mark` (upper case, such as ".LOG" or "TS_") anywhere
// in the upper-cased path.
bool pathHasMark(QStringView path, QLatin1String mark);

// Case-insensitive ordinal comparison, the one order used for names everywhere.
inline int compareNames(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}
inline bool sameName(const QString &a, const QString &b)
{
    return compareNames(a, b) == 0;
}
// The same order as a "less" for sorting and ordered sets.
struct TNameLess
{
    bool operator()(const QString &a, const QString &b) const { return compareNames(a, b) < 0; }
};
