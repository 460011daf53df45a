#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <thread>

// Tells a station when folders that other stations change (they share the
// data folder, often the program folder too) have changed: a run finished
// or cleared elsewhere, a pileup defined or imported. The system's watcher
// (QFileSystemWatcher) says so at once where the file system sends events;
// many network shares send none, so a slow poll looks as well. Either way the
// folders' listings (names, sizes, times) are compared with the last look,
// and only a real difference is passed on: files that come and go again
// (lock files, a file being saved) or a burst of events make no call, or one.
// Each folder keeps its own listing, so an event lists again only the folder
// it came from, and a folder asked for later is taken up without a look at
// the others (a pileup's Logs folder may hold ten thousand runs).
class TSharedFolderWatch
{
public:
    // Events come in bursts (a run writes several files); one look follows
    // the last of them.
    static constexpr std::chrono::milliseconds Settle{400};
    static constexpr std::chrono::seconds PollInterval{10};

    // `folders` names the folders to watch, asked again at every look (the
    // active pileup changes); `changed` is called when they have changed.
    TSharedFolderWatch(std::function<QStringList()> folders, std::function<void()> changed);

    TSharedFolderWatch(const TSharedFolderWatch &) = delete;
    TSharedFolderWatch &operator=(const TSharedFolderWatch &) = delete;

    ~TSharedFolderWatch();

    // Starts watching and polling. The first look and the polls list the
    // folders on a thread of their own, so that neither the start-up nor a
    // player typing calls waits for the listing of many thousand logs; what
    // they find is taken in on this thread. When the first background look
    // is done, `changed` is called unless it has been since the start: what
    // the window read before may be older than the listings.
    void start();
    // Whether the folders have been looked at once (the first look done).
    bool hasLooked() const { return m_looked; }
    // What the poll does: a look at every folder on a thread of its own,
    // taken in (and `changed` called) when it is done and the event loop
    // runs. Nothing when one is going on already.
    void lookInBackground();
    bool isLookingInBackground() const { return m_backgroundRunning; }

    // Looks at every folder now; calls `changed` when they differ from the
    // last look (a folder's first look only takes it as it is).
    void look();
    // Takes up the folders asked for that were not watched at the last look,
    // as they are now, and leaves the others to their events and the poll.
    void takeUpNewFolders();

private:
    // Which folders a look lists again; the others keep their last listing.
    enum class TRelist { Every, EventsOnly, NewOnly };

    using TListings = QHash<QString, QByteArray>;

    void lookAt(TRelist relist);
    void takeIn(const TListings &found);
    void passOnChange();
    void follow(const QStringList &folders);
    QStringList askedKeys();
    static QByteArray listingOf(const QString &folder);

    std::function<QStringList()> m_folders;
    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_poll;
    TListings m_listings;          // by cleaned folder path
    QSet<QString> m_eventFolders;  // folders the watcher reported since their last listing
    QSet<QString> m_listedMeanwhile; // listed here while a background look ran: newer than its finding
    std::jthread m_background;     // the background look, while one runs
    bool m_backgroundRunning = false;
    bool m_readAgainOwed = false; // from the start until `changed` is first called
    bool m_looked = false;
};
