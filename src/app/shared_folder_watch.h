#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>

// Tells a station when folders that other stations change (they share the
// data folder, often the program folder too) have changed: a run finished
// or cleared elsewhere, a pileup defined or imported. The system's watcher
// (QFileSystemWatcher) says so at once where the file system sends events;
// many network shares send none, so a slow poll looks as well. Either way the
// folders' listings (names, sizes, times) are compared with the last look,
// and only a real difference is passed on: files that come and go again
// (lock files, a file being saved) or a burst of events make no call, or one.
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

    // Starts watching and polling. The first look, which only takes the
    // folders as they are, waits for the event loop, so that a start-up with
    // many pileups is not held up by listing their folders.
    void start();

    // Looks at the folders now; calls `changed` when they differ from the
    // last look (the first look only takes them as they are).
    void look();

private:
    void follow(const QStringList &folders);
    static QByteArray listingOf(const QStringList &folders);

    std::function<QStringList()> m_folders;
    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_poll;
    QByteArray m_listing;
    bool m_looked = false;
};
