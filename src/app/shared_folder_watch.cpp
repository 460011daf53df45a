#include "shared_folder_watch.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMetaObject>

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
    QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { lookInBackground(); });
}

// A background look still going on is waited for: its finding goes to a
// timer that is gone by then, and Qt drops it.
TSharedFolderWatch::~TSharedFolderWatch() = default;

void TSharedFolderWatch::start()
{
    m_poll.start();
    m_readAgainOwed = true;
    lookInBackground();
}

void TSharedFolderWatch::lookInBackground()
{
    if (m_backgroundRunning)
        return;
    const QStringList keys = askedKeys();
    if (m_background.joinable())
        m_background.join();
    m_backgroundRunning = true;
    m_listedMeanwhile.clear();
    m_background = std::jthread([this, keys] {
        TListings found;
        for (const QString &key : keys)
            found.insert(key, listingOf(key));
        QMetaObject::invokeMethod(
            &m_poll, [this, found] { takeIn(found); }, Qt::QueuedConnection);
    });
}

// What a background look found, taken in as a look at every folder would:
// folders no longer asked for are dropped, and one listed here meanwhile
// keeps that newer listing.
void TSharedFolderWatch::takeIn(const TListings &found)
{
    m_backgroundRunning = false;
    bool changed = false;
    TListings listings;
    for (const QString &key : askedKeys()) {
        const auto known = m_listings.constFind(key);
        const auto listed = found.constFind(key);
        if (listed == found.cend() || (known != m_listings.cend() && m_listedMeanwhile.contains(key))) {
            if (known != m_listings.cend())
                listings.insert(key, *known);
            continue;
        }
        changed = changed || (known != m_listings.cend() && *listed != *known);
        listings.insert(key, *listed);
    }
    m_listings = std::move(listings);
    m_listedMeanwhile.clear();
    // The first listings are newer than what the window read at its start,
    // and a run ended elsewhere in between would be in them, never to be
    // told: so the window reads everything again once, unless a change has
    // made it do so already.
    m_looked = true;
    if (changed || m_readAgainOwed)
        passOnChange();
}

void TSharedFolderWatch::passOnChange()
{
    m_readAgainOwed = false;
    m_changed();
}

// The folders asked for, followed by the watcher, each once, as keys.
QStringList TSharedFolderWatch::askedKeys()
{
    const QStringList asked = m_folders();
    follow(asked);
    QStringList keys;
    for (const QString &folder : asked) {
        if (folder.isEmpty())
            continue;
        const QString key = QDir::cleanPath(folder);
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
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
    TListings listings;
    bool changed = false;
    for (const QString &key : askedKeys()) {
        const auto known = m_listings.constFind(key);
        const bool isNew = known == m_listings.cend();
        const bool again = relist == TRelist::Every || (relist == TRelist::EventsOnly && m_eventFolders.contains(key));
        if (!isNew && !again) {
            listings.insert(key, *known);
            continue;
        }
        const QByteArray listing = listingOf(key);
        if (m_backgroundRunning)
            m_listedMeanwhile.insert(key);
        changed = changed || (!isNew && listing != *known);
        listings.insert(key, listing);
    }
    m_listings = std::move(listings);
    if (relist != TRelist::NewOnly)
        m_eventFolders.clear();
    m_looked = true;
    if (changed)
        passOnChange();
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
