#include "temp_tree.h"

#include "common/text_encoding.h"
#include "common/text_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TempTree::TempTree() : m_root(m_dir.path()) {}

QString TempTree::path(const QString &relative) const
{
    return relative.isEmpty() ? m_root : m_root + u'/' + relative;
}

QStringList TempTree::listAll() const
{
    QStringList paths;
    QDirIterator it(m_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(m_root).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

QString TempTree::writeBytes(const QString &relative, const QByteArray &bytes)
{
    const QString full = path(relative);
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
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(absolutePath));
}
