#include "common/background_task.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The work runs beside the caller, and wait() returns only once it is done.
TEST(BackgroundTask, RunsOnAThreadOfItsOwnAndWaitFinishesIt)
{
    std::promise<void> go;
    std::shared_future<void> released = go.get_future().share();
    std::thread::id ranOn;
    bool done = false;
    TBackgroundTask task([&] {
        ranOn = std::this_thread::get_id();
        // Held until the caller, past the constructor, lets it go: work done
        // within the constructor would never return.
        released.wait();
        done = true;
    });
    go.set_value();
    task.wait();
    EXPECT_TRUE(done);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    task.wait(); // a second wait returns at once
}

// A task never waited for is still finished before it goes: its work may use
// what the caller is about to destroy.
TEST(BackgroundTask, IsFinishedWhenItGoesWithoutAWait)
{
    std::atomic<bool> done = false;
    {
        TBackgroundTask task([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
        });
    }
    EXPECT_TRUE(done);
}

} // namespace
