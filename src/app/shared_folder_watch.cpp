#include "shared_folder_watch.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

TSharedFolderWatch::TSharedFolderWatch(std::function<QStringList()> folders, std::function<void()> changed)
    : m_folders(std::move(folders)), m_changed(std::move(changed))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(Settle);
    m_poll.setInterval(PollInterval);
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, [this](const QString &folder) {
        m_eventFolders.insert(folder);
        m_settle.start();
    });
    QObject::connect(&m_settle, &QTimer::timeout, &m_settle, [this] { lookAt(TRelist::EventsOnly); });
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
    lookAt(TRelist::Every);
}

void TSharedFolderWatch::takeUpNewFolders()
{
    lookAt(TRelist::NewOnly);
}

void TSharedFolderWatch::lookAt(TRelist relist)
{
    const QStringList asked = m_folders();
    follow(asked);
    QHash<QString, QByteArray> listings;
    bool changed = false;
    for (const QString &folder : asked) {
        if (folder.isEmpty())
            continue;
        const QString key = QDir::cleanPath(folder);
        if (listings.contains(key))
            continue;
        const auto known = m_listings.constFind(key);
        const bool isNew = known == m_listings.cend();
        const bool again = relist == TRelist::Every || (relist == TRelist::EventsOnly && m_eventFolders.contains(key));
        if (!isNew && !again) {
            listings.insert(key, *known);
            continue;
        }
        const QByteArray listing = listingOf(key);
        changed = changed || (!isNew && listing != *known);
        listings.insert(key, listing);
    }
    m_listings = std::move(listings);
    if (relist != TRelist::NewOnly)
        m_eventFolders.clear();
    m_looked = true;
    if (changed)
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

// What tells one look at a folder from another: the number of entries and
// two sums over them (a plain and an exclusive-or one) of a hash of each
// entry's name, size and time. The sums take the entries in any order, so
// the folder is read as the system lists it, without sorting; a folder that
// is not there has no entries.
QByteArray TSharedFolderWatch::listingOf(const QString &folder)
{
    quint64 count = 0;
    quint64 sum = 0;
    quint64 exclusive = 0;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString name = entry.fileName();
        // Lock files come and go with every change they guard.
        if (name.endsWith(QStringLiteral(".lock"), Qt::CaseInsensitive))
            continue;
        const quint64 hash = qHashMulti(0, name, entry.size(), entry.lastModified().toMSecsSinceEpoch());
        ++count;
        sum += hash;
        exclusive ^= hash;
    }
    QByteArray listing;
    for (const quint64 value : {count, sum, exclusive})
        listing.append(reinterpret_cast<const char *>(&value), sizeof value);
    return listing;
}
