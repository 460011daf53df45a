#include "file_system.h"

#include "file_names.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Case-insensitive name order; names equal but for case in case-sensitive
// order, so that the order never depends on the file system's. The names are
// folded once (foldedName orders as compareNames does), not at every
// comparison: folders of logs hold many thousands of names.
void sortNames(QStringList &names)
{
    struct TKeyed
    {
        std::u32string folded;
        QString name;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(static_cast<size_t>(names.size()));
    for (const QString &name : std::as_const(names))
        keyed.push_back({foldedName(name), name});
    std::sort(keyed.begin(), keyed.end(), [](const TKeyed &a, const TKeyed &b) {
        const int byName = a.folded.compare(b.folded);
        if (byName != 0)
            return byName < 0;
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        names[static_cast<qsizetype>(i)] = keyed[i].name;
}

QStringList listEntries(const QString &folder, QDir::Filters kind)
{
    const QString resolved = resolvePath(folder);
    QDir dir(resolved);
    if (resolved.isEmpty() || !dir.exists())
        return {};
    QStringList names = dir.entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    // The names are sorted before they become paths: a comparison of two
    // paths would first have to cut their names out.
    sortNames(names);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : std::as_const(names))
        paths.append(joinPath(resolved, name));
    return paths;
}

QStringList allEntryNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Unsorted);
}

// Of several entries whose names are equal without regard to case, the one
// first in (case-sensitive) name order is meant.
bool isPreferredEntry(const QString &candidate, const QString &chosen)
{
    return chosen.isNull() || QString::compare(candidate, chosen, Qt::CaseSensitive) < 0;
}

// The entry of `folder` whose name equals `name` without regard to case. Empty
// when there is none.
QString findEntry(const QString &folder, const QString &name)
{
    QString found;
    for (const QString &candidate : allEntryNames(folder)) {
        if (sameName(candidate, name) && isPreferredEntry(candidate, found))
            found = candidate;
    }
    return found;
}

// resolvePath's cases for a path that does not exist as spelt: the cleaned
// path split at its last separator. False when the path has no such parts.
bool splitMissingPath(const QString &path, QString *parent, QString *name)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const qsizetype slash = clean.lastIndexOf(u'/');
    if (slash < 0)
        return false;
    *parent = slash == 0 ? QStringLiteral("/") : clean.left(slash);
    *name = clean.mid(slash + 1);
    return !name->isEmpty();
}

} // namespace

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}

QString resolvePath(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool trailing = path.endsWith(u'/') || path.endsWith(u'\\');
    QString parent;
    QString name;
    if (!splitMissingPath(path, &parent, &name))
        return path;
    const QString realParent = resolvePath(parent);
    QString result = joinPath(realParent, name);
    if (QFileInfo(realParent).isDir()) {
        const QString found = findEntry(realParent, name);
        if (!found.isEmpty())
            result = joinPath(realParent, found);
    }
    if (trailing)
        result += u'/';
    return result;
}

QString childPath(const QString &folder, const QString &name)
{
    return resolvePath(joinPath(folder, name));
}

TFolderEntries::TFolderEntries(const QString &folder) : m_folder(folder) {}

void TFolderEntries::list() const
{
    m_listed = true;
    // The parent resolvePath arrives at for any plain name in the folder.
    QString parent;
    QString name;
    splitMissingPath(joinPath(m_folder, QStringLiteral("x")), &parent, &name);
    m_realFolder = resolvePath(parent);
    if (!QFileInfo(m_realFolder).isDir())
        return;
    for (const QString &entry : allEntryNames(m_realFolder))
        remember(entry);
}

void TFolderEntries::added(const QString &name)
{
    // Before the listing there is nothing to keep up to date.
    if (m_listed)
        remember(name);
}

void TFolderEntries::remember(const QString &name) const
{
    const int index = m_index.insert(name);
    if (index == m_entries.size())
        m_entries.append(name);
    else if (isPreferredEntry(name, m_entries.at(index)))
        m_entries[index] = name;
}

QString TFolderEntries::childPath(const QString &name) const
{
    const QString path = joinPath(m_folder, name);
    // Anything but a plain name takes resolvePath's own way.
    const bool plain = !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
                       && !name.contains(u'\\');
    if (!plain)
        return resolvePath(path);
    if (QFileInfo::exists(path))
        return path;
    if (!m_listed)
        list();
    const int index = m_index.indexOf(name);
    return joinPath(m_realFolder, index < 0 ? name : m_entries.at(index));
}

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(resolvePath(path)).isDir();
}

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(resolvePath(path));
    return info.exists() && !info.isDir();
}

bool entryGone(const QString &path)
{
    const QFileInfo info(resolvePath(path));
    return !path.isEmpty() && !info.exists() && !info.isSymLink();
}

bool createFolder(const QString &path, QString *error)
{
    const QString resolved = resolvePath(path);
    if (QFileInfo(resolved).isDir())
        return true;
    if (QDir().mkpath(resolved))
        return true;
    if (error)
        *error = QStringLiteral("Unable to create directory \"%1\"").arg(QDir::toNativeSeparators(path));
    return false;
}

bool createEmptyFile(const QString &path, QString *error)
{
    QFile file(resolvePath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool removeFile(const QString &path)
{
    return QFile::remove(resolvePath(path));
}

QStringList listFiles(const QString &folder)
{
    QStringList files = listEntries(folder, QDir::Files);
    files.removeIf([](const QString &path) { return IsOwnTemporaryFileName(path); });
    return files;
}

bool anyFile(const QString &folder, const std::function<bool(const QString &path)> &accepts)
{
    const QString resolved = resolvePath(folder);
    if (resolved.isEmpty())
        return false;
    QDirIterator entries(resolved, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QString path = joinPath(resolved, entries.nextFileInfo().fileName());
        if (!IsOwnTemporaryFileName(path) && (!accepts || accepts(path)))
            return true;
    }
    return false;
}

int removeOwnTemporaryFiles(const QString &folder)
{
    // Unsorted, unlike a listing: the order of removal does not matter, and
    // a Logs folder may hold a hundred thousand files.
    const QString resolved = resolvePath(folder);
    if (resolved.isEmpty())
        return 0;
    int removed = 0;
    const QDateTime now = QDateTime::currentDateTime();
    QDirIterator entries(resolved, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString path = joinPath(resolved, entry.fileName());
        if (!IsOwnTemporaryFileName(path) || !entry.isFile())
            continue;
        // A fresh one may be a save going on at another station that shares
        // the folder; only one left long enough is a killed save's.
        if (entry.lastModified().secsTo(now) < TemporaryFileStaleSeconds)
            continue;
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}

QStringList listSubfolders(const QString &folder)
{
    return listEntries(folder, QDir::Dirs);
}

QDateTime modificationTime(const QString &path)
{
    return QFileInfo(resolvePath(path)).lastModified();
}

bool pathHasMark(QStringView path, QLatin1String mark)
{
    // Upper-casing can lengthen a text (ß becomes SS) and make ASCII letters
    // of others (ſ becomes S), so only a plain ASCII path, nearly every one,
    // is tested in place, without a copy.
    for (QChar c : path) {
        if (c.unicode() >= 0x80)
            return path.toString().toUpper().contains(mark);
    }
    // A plain search: every file of a folder is tested, and Qt's
    // case-insensitive search is made for any text.
    const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; };
    const qsizetype last = path.size() - mark.size();
    for (qsizetype at = 0; at <= last; ++at) {
        qsizetype i = 0;
        while (i < mark.size() && upper(path.at(at + i).unicode()) == char16_t(uchar(mark.at(i).toLatin1())))
            ++i;
        if (i == mark.size())
            return true;
    }
    return false;
}

QString fileNameOf(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? path : path.mid(cut + 1);
}

QString folderOf(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? QString() : path.left(cut);
}

QString withoutExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

bool openForReading(QFile &file, const QString &path, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    const QString notRegular = QStringLiteral("It is not a regular file.");
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the open descriptor, so a FIFO
    // cannot hold us up and nothing can be swapped in between check and read.
    // The path as spelt is tried first: nearly always it is right (listings
    // give real names), and searching its folder for the letter case costs a
    // look at the disk for every file of a pileup.
    const auto openAt = [](const QString &at) {
        return ::open(QFile::encodeName(at).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    };
    int fd = openAt(path);
    if (fd < 0 && errno == ENOENT) {
        const QString resolved = resolvePath(path);
        errno = ENOENT;
        if (resolved != path)
            fd = openAt(resolved);
    }
    if (fd < 0) {
        const int openError = errno;
        // A socket cannot be opened at all.
        if (openError == ENXIO)
            return fail(notRegular);
        return fail(QString::fromLocal8Bit(::strerror(openError)));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(notRegular);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
#else
    const QString resolved = resolvePath(path);
    const QFileInfo info(resolved);
    if (info.exists() && !info.isFile())
        return fail(notRegular);
    file.setFileName(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    return true;
#endif
}

QStringList unreadableFileNames(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    // Qt drops these names while listing, so the folder is read directly.
    const QString resolved = resolvePath(folder);
    if (resolved.isEmpty())
        return names;
    DIR *dir = ::opendir(QFile::encodeName(resolved).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == ".." || entry->d_type == DT_DIR)
            continue;
        if (QFile::encodeName(QFile::decodeName(raw)) != raw)
            names.append(QString::fromUtf8(raw));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), TNameLess());
#else
    Q_UNUSED(folder);
#endif
    return names;
}

QString unreadableNameText(const QString &folder, const QString &shownName)
{
    return QStringLiteral("The file \"%1\" in \"%2\" was skipped: its name is not valid UTF-8, so it cannot be "
                          "opened. Rename it to use it.")
        .arg(shownName, QDir::toNativeSeparators(folder));
}
