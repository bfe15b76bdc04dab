// Tasks whose worker runs a script of the test's choosing, gates to step a worker from
// the test, and a listener that logs what it hears.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tasks/Task.h"
#include "tasks/TaskListener.h"

// A one-way gate: Wait blocks until Open.
class Gate
{
public:
    void Open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return open; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
};

class ScriptedTask : public Task
{
public:
    using Script = std::function<bool(ScriptedTask &)>;
    explicit ScriptedTask(Script script, bool *deleted = nullptr) : script(std::move(script)), deleted(deleted) {}
    ~ScriptedTask() override
    {
        if (onDelete)
            onDelete();
        WaitForWorker(); // the script is this class's own
        if (deleted)
            *deleted = true;
    }

    void Progress(int value) { PostProgress(value); }
    void Status(const std::string &text) { PostStatus(text); }
    void Error(const std::string &text) { PostError(text); }

    // The worker has returned from Work and marked itself finished.
    bool WorkerFinished()
    {
        pthread_mutex_lock(&taskMutex);
        const bool finished = workerDone;
        pthread_mutex_unlock(&taskMutex);
        return finished;
    }
    // Spins (yielding) until the worker has finished; the next poll sees the end.
    void AwaitWorker()
    {
        while (!WorkerFinished())
            std::this_thread::yield();
    }

    // Sets the progress the main thread has seen, as a poll would.
    void SetSeenProgress(int value) { progress = value; }

    std::vector<std::string> hooks; // BeforeStart and AfterDone, on the main thread
    std::function<void()> onDelete;  // run first by the destructor, on the deleting thread

protected:
    bool Work() override { return script ? script(*this) : Task::Work(); }
    void BeforeStart() override { hooks.push_back("BeforeStart"); }
    void AfterDone() override { hooks.push_back("AfterDone"); }

private:
    Script script;
    bool *deleted;
};

class LoggingListener : public TaskListener
{
public:
    std::vector<std::string> log;
    void NotifyDone(Task *task) override { log.push_back(std::string("done ") + (task->GetSuccess() ? "1" : "0")); }
    void NotifyError(Task *task) override { log.push_back("error " + task->GetError()); }
    void NotifyProgress(Task *task) override { log.push_back("progress " + std::to_string(task->GetProgress())); }
    void NotifyStatus(Task *task) override { log.push_back("status " + task->GetStatus()); }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }
};

// Makes every worker thread fail to start while it lives.
class FailingThreadStarts
{
public:
    FailingThreadStarts()
    {
        Task::SetThreadStarter([](pthread_t *, void *(*)(void *), void *) { return EAGAIN; });
    }
    ~FailingThreadStarts() { Task::SetThreadStarter(nullptr); }
};
