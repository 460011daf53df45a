#include "shared_folder_watch.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

TSharedFolderWatch::TSharedFolderWatch(std::function<QStringList()> folders, std::function<void()> changed)
    : m_folders(std::move(folders)), m_changed(std::move(changed))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(Settle);
    m_poll.setInterval(PollInterval);
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, [this] { m_settle.start(); });
    QObject::connect(&m_settle, &QTimer::timeout, &m_settle, [this] { look(); });
    QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { look(); });
}

void TSharedFolderWatch::start()
{
    m_poll.start();
    QTimer::singleShot(0, &m_poll, [this] {
        if (!m_looked)
            look();
    });
}

void TSharedFolderWatch::look()
{
    const QStringList folders = m_folders();
    follow(folders);
    const QByteArray listing = listingOf(folders);
    const bool first = !m_looked;
    m_looked = true;
    if (listing == m_listing)
        return;
    m_listing = listing;
    if (!first)
        m_changed();
}

// The watcher follows the folders asked for, as far as they exist: a folder
// made later (a pileup's Logs at its first run) is taken up at the next look.
void TSharedFolderWatch::follow(const QStringList &folders)
{
    QStringList wanted;
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            wanted.append(QDir::cleanPath(folder));
    }
    const QStringList watched = m_watcher.directories();
    QStringList gone;
    for (const QString &folder : watched) {
        if (!wanted.contains(folder))
            gone.append(folder);
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList added;
    for (const QString &folder : std::as_const(wanted)) {
        if (!watched.contains(folder) && !added.contains(folder))
            added.append(folder);
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

// A digest of every entry's name, size and time: enough to tell a change,
// and small to keep.
QByteArray TSharedFolderWatch::listingOf(const QStringList &folders)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &folder : folders) {
        hash.addData(folder.toUtf8());
        hash.addData(QByteArrayView("\n"));
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                       QDir::Name);
        for (const QFileInfo &entry : entries) {
            // Lock files come and go with every change they guard.
            if (entry.fileName().endsWith(QStringLiteral(".lock"), Qt::CaseInsensitive))
                continue;
            hash.addData(entry.fileName().toUtf8());
            hash.addData(QByteArray::number(entry.size()) + ' '
                         + QByteArray::number(entry.lastModified().toMSecsSinceEpoch()) + '\n');
        }
    }
    return hash.result();
}
