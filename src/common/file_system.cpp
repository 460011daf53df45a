#include "file_system.h"

#include "file_names.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QStringList sortedByName(QStringList paths)
{
    std::stable_sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        const int byName = compareNames(fileNameOf(a), fileNameOf(b));
        if (byName != 0)
            return byName < 0;
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return paths;
}

QStringList listEntries(const QString &folder, QDir::Filters kind)
{
    const QString resolved = resolvePath(folder);
    QDir dir(resolved);
    if (resolved.isEmpty() || !dir.exists())
        return {};
    QStringList paths;
    const QStringList names = dir.entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                            QDir::Unsorted);
    for (const QString &name : names)
        paths.append(joinPath(resolved, name));
    return sortedByName(paths);
}

// The entry of `folder` whose name equals `name` without regard to case; of
// several, the first in name order. Empty when there is none.
QString findEntry(const QString &folder, const QString &name)
{
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                            QDir::Name);
    for (const QString &candidate : names) {
        if (sameName(candidate, name))
            return candidate;
    }
    return {};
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
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const bool trailing = path.endsWith(u'/') || path.endsWith(u'\\');
    const qsizetype slash = clean.lastIndexOf(u'/');
    if (slash < 0)
        return path;
    const QString parent = slash == 0 ? QStringLiteral("/") : clean.left(slash);
    const QString name = clean.mid(slash + 1);
    if (name.isEmpty())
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

int removeOwnTemporaryFiles(const QString &folder)
{
    int removed = 0;
    for (const QString &path : listEntries(folder, QDir::Files)) {
        if (IsOwnTemporaryFileName(path) && QFileInfo(path).isFile() && QFile::remove(path))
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
    const QString resolved = resolvePath(path);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    const QString notRegular = QStringLiteral("It is not a regular file.");
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the open descriptor, so a FIFO
    // cannot hold us up and nothing can be swapped in between check and read.
    const int fd = ::open(QFile::encodeName(resolved).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all.
        if (errno == ENXIO)
            return fail(notRegular);
        return fail(QString::fromLocal8Bit(::strerror(errno)));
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
