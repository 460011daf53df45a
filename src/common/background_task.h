#pragma once

#include <functional>
#include <system_error>
#include <thread>
#include <utility>

// Work started on a thread of its own, to be finished before what needs it:
// for the start-up, where the main thread has its own work meanwhile. Where
// no thread can be started, the work is done by wait() instead, on the
// caller's thread, so it is never skipped.
class TBackgroundTask
{
public:
    explicit TBackgroundTask(std::function<void()> work) : m_work(std::move(work))
    {
        try {
            m_thread = std::thread(m_work);
        } catch (const std::system_error &) {
            // Done by wait().
        }
    }

    ~TBackgroundTask() { wait(); }

    TBackgroundTask(const TBackgroundTask &) = delete;
    TBackgroundTask &operator=(const TBackgroundTask &) = delete;

    // Returns once the work is done. Later calls return at once.
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
        else if (m_work)
            m_work();
        m_work = nullptr;
    }

private:
    std::function<void()> m_work;
    std::thread m_thread;
};
