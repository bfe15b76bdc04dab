// A task's worker and its polls: what the listener hears, in which order, and when.
// Test labels: threads
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>

#include "tasks/TaskFixture.h"

using ::testing::ElementsAre;

namespace
{
// Runs scripted workers and polls them by hand to pin down what reaches the listener. A worker
// only posts values; the listener, the hooks and the done state change on the polling thread.
// Gates hold a worker at a known point, and AwaitWorker makes sure it has finished, so that no
// result depends on timing. The last tests cover deletion in different states and a thread that
// fails to start.
TEST(TaskTest, ListenerHearsTheStartingValuesAtOnce)
{
    ScriptedTask task(nullptr);
    LoggingListener listener;
    task.SetListener(&listener);
    EXPECT_THAT(listener.Take(), ElementsAre("progress 0", "status "));
}

TEST(TaskTest, OnlyTheValuesAtPollTimeAreSeen)
{
    // The first gate tells the test that all the first posts are made, the second keeps the worker
    // alive, so the first two polls see a running task with settled values.
    Gate posted, release;
    ScriptedTask task([&](ScriptedTask &t) {
        t.Status("Working");
        t.Progress(10);
        t.Progress(20);
        t.Progress(30);
        posted.Open();
        release.Wait();
        t.Status("Working"); // the same text again is no change
        t.Progress(30);
        return true;
    });
    LoggingListener listener;
    task.SetListener(&listener);
    listener.Take();
    task.Start();
    EXPECT_THAT(task.hooks, ElementsAre("BeforeStart"));
    posted.Wait();
    task.Poll();
    EXPECT_THAT(listener.Take(), ElementsAre("progress 30", "status Working"));
    task.Poll();
    EXPECT_TRUE(listener.Take().empty());

    release.Open();
    // Without this wait the next poll could come before the worker is finished and report nothing.
    task.AwaitWorker();
    task.Poll();
    EXPECT_THAT(listener.Take(), ElementsAre("done 1"));
    EXPECT_THAT(task.hooks, ElementsAre("BeforeStart", "AfterDone"));
    EXPECT_TRUE(task.GetDone());
    EXPECT_TRUE(task.GetSuccess());

    // Done: later polls call nothing.
    task.Poll();
    task.Poll();
    EXPECT_TRUE(listener.Take().empty());
    EXPECT_EQ(task.hooks.size(), 2u);
}

TEST(TaskTest, LastChangesComeBeforeDoneInFixedOrder)
{
    // The worker posts status, progress, error; the listener must hear progress, error, status,
    // done, so the order comes from the poll and not from the posts.
    ScriptedTask task([](ScriptedTask &t) {
        t.Status("Uploading");
        t.Progress(-1);
        t.Error("Server said no");
        return false;
    });
    LoggingListener listener;
    task.SetListener(&listener);
    listener.Take();
    task.Start();
    task.AwaitWorker();
    task.Poll();
    EXPECT_THAT(listener.Take(),
                ElementsAre("progress -1", "error Server said no", "status Uploading", "done 0"));
    EXPECT_FALSE(task.GetSuccess());
    EXPECT_EQ(task.GetError(), "Server said no");
}

TEST(TaskTest, DefaultWorkFakesProgressUpTo99)
{
    // A null script makes ScriptedTask fall back to Task::Work. No listener is set, so this also
    // covers polling without one.
    ScriptedTask task(nullptr);
    task.Start();
    task.AwaitWorker();
    task.Poll();
    EXPECT_EQ(task.GetProgress(), 99);
    EXPECT_EQ(task.GetStatus(), "Fake progress");
    EXPECT_TRUE(task.GetDone());
    EXPECT_TRUE(task.GetSuccess());
}

TEST(TaskTest, DeletingARunningTaskWaitsForItsWorker)
{
    Gate started, release, deleting;
    std::atomic<bool> finished = false;
    bool deleted = false;
    auto *task = new ScriptedTask(
        [&](ScriptedTask &) {
            started.Open();
            release.Wait();
            finished = true;
            return true;
        },
        &deleted);
    // The destructor runs this before it waits for the worker. It lets the opener thread release
    // the worker only once the deletion has begun.
    task->onDelete = [&] { deleting.Open(); };
    task->Start();
    started.Wait();
    // A second thread is needed because the delete below blocks this one; with nobody to open the
    // gate, both would wait forever.
    std::thread opener([&] {
        deleting.Wait();
        release.Open();
    });
    delete task;
    // Whatever the timing, the worker had returned before the delete did.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(deleted);
    // A joinable std::thread must be joined before it is destroyed, or the program terminates.
    opener.join();
}

TEST(TaskTest, DeletingANeverStartedOrDoneTaskIsSafe)
{
    bool neverStartedDeleted = false, doneDeleted = false;
    delete new ScriptedTask(nullptr, &neverStartedDeleted);
    EXPECT_TRUE(neverStartedDeleted);
    auto *task = new ScriptedTask(nullptr, &doneDeleted);
    task->Start();
    task->AwaitWorker();
    task->Poll();
    // The default work ran to its end and was collected.
    EXPECT_TRUE(task->GetDone());
    EXPECT_TRUE(task->GetSuccess());
    EXPECT_EQ(task->GetStatus(), "Fake progress");
    EXPECT_EQ(task->hooks, (std::vector<std::string>{"BeforeStart", "AfterDone"}));
    delete task;
    EXPECT_TRUE(doneDeleted);
}

TEST(TaskTest, AThreadThatCannotStartEndsTheTaskWithAnError)
{
    // Must be in place before Start, and its destructor restores the starter for later tests.
    FailingThreadStarts failing;
    bool ran = false;
    ScriptedTask task([&](ScriptedTask &) {
        ran = true;
        return true;
    });
    LoggingListener listener;
    task.SetListener(&listener);
    listener.Take();
    task.Start();
    task.Poll();
    // Progress and status still have the values sent by SetListener, so only the error and the end
    // are reported. Both hooks run although the script did not.
    EXPECT_THAT(listener.Take(), ElementsAre("error Could not start the background task", "done 0"));
    EXPECT_TRUE(task.GetDone());
    EXPECT_FALSE(task.GetSuccess());
    EXPECT_FALSE(ran);
    EXPECT_THAT(task.hooks, ElementsAre("BeforeStart", "AfterDone"));
}
} // namespace
