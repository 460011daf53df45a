/*
 * Builds and reads real files under a QTemporaryDir, with every path relative to its root. The
 * directory is removed along with the TempTree. Each maker creates missing parent folders first
 * and returns the absolute path. Every maker but makeFolder stops the program with qFatal when it
 * cannot create its entry, while readBytes() just returns an empty array. Lines go through
 * joinTextLines, splitTextLines and decodeText, so writing and reading use the project's own
 * line-ending and encoding rules.
 */
#include "temp_tree.h"

#include "common/text_encoding.h"
#include "common/text_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

// m_root can be taken from m_dir here because m_dir is declared first and so is constructed first.
TempTree::TempTree() : m_root(m_dir.path()) {}

QString TempTree::path(const QString &relative) const
{
    // An empty relative path gives the root itself with no trailing slash; "a/b" gives root +
    // "/a/b".
    return relative.isEmpty() ? m_root : m_root + u'/' + relative;
}

QStringList TempTree::listAll() const
{
    QStringList paths;
    // Hidden and System are included so that dot files, FIFOs, sockets and links show in the
    // listing too.
    QDirIterator it(m_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(m_root).relativeFilePath(it.next()));
    // Sorting makes two listings comparable regardless of the iterator's order.
    paths.sort();
    return paths;
}

QString TempTree::writeBytes(const QString &relative, const QByteArray &bytes)
{
    const QString full = path(relative);
    // A failed mkpath is not checked here; it surfaces as the open failure below.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(full));
    file.write(bytes);
    return full;
}

QString TempTree::writeLines(const QString &relative, const QStringList &lines)
{
    return writeBytes(relative, joinTextLines(lines).toUtf8());
}

QString TempTree::makeFolder(const QString &relative)
{
    const QString full = path(relative);
    QDir().mkpath(full);
    return full;
}

QString TempTree::makeFifo(const QString &relative)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    // The path is encoded to the file system's byte form; 0644 lets the owner read and write and
    // others read.
    if (::mkfifo(QFile::encodeName(full).constData(), 0644) != 0)
        qFatal("cannot make the FIFO %s", qPrintable(full));
    return full;
}

QString TempTree::makeSocket(const QString &relative)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    const QByteArray native = QFile::encodeName(full);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must keep room for the terminating zero that address{} already supplies, so the
    // path has to be strictly shorter than the array.
    if (native.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        qFatal("the socket path %s is too long", qPrintable(full));
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        qFatal("cannot make the socket %s", qPrintable(full));
    ::close(fd);
    return full;
}

QString TempTree::makeLink(const QString &relative, const QString &target)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    if (!QFile::link(target, full))
        qFatal("cannot link %s", qPrintable(full));
    return full;
}

void TempTree::writeRawName(const QString &folder, const QByteArray &name, const QByteArray &bytes)
{
    const QString full = makeFolder(folder);
    // The name is appended as raw bytes, bypassing QString, so bytes that are invalid in the local
    // encoding reach the file system unchanged.
    const QByteArray native = QFile::encodeName(full) + '/' + name;
    FILE *file = std::fopen(native.constData(), "wb");
    if (!file || std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file) != static_cast<size_t>(bytes.size()))
        qFatal("cannot write the raw-named file %s", native.constData());
    std::fclose(file);
}

QString TempTree::makeSparse(const QString &relative, qint64 size)
{
    // Starting from an empty file, resizing extends it without writing any data, giving zero bytes
    // of the requested length.
    const QString full = writeBytes(relative, {});
    if (!QFile::resize(full, size))
        qFatal("cannot size %s", qPrintable(full));
    return full;
}

QByteArray TempTree::readBytes(const QString &relative) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList TempTree::readLines(const QString &relative) const
{
    return splitTextLines(decodeText(readBytes(relative)));
}

bool TempTree::exists(const QString &relative) const
{
    return QFileInfo::exists(path(relative));
}

void TempTree::setModified(const QString &absolutePath, const QDateTime &time)
{
    QFile file(absolutePath);
    // setFileTime works on an open QFile, hence opening it first.
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(absolutePath));
}
