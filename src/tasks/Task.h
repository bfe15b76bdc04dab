// A background job with one worker thread. The worker posts progress, a status and an
// error into the task under the task's mutex; the main thread copies them in Poll, once
// a frame, and tells the one listener of every change outside the lock.
#pragma once

#include <pthread.h>

#include <string>

class TaskListener;

class Task
{
public:
    // Told as the task's error when no worker thread can be made.
    static constexpr const char *StartFailedText = "Could not start the background task";

    Task();
    Task(const Task &) = delete;
    Task &operator=(const Task &) = delete;
    // Waits for a worker that was started and not yet joined. By then a subclass's own
    // fields are gone: a subclass whose Work uses them calls WaitForWorker first in its
    // own destructor.
    virtual ~Task();

    // Stores the listener and tells it the current progress and status at once.
    void SetListener(TaskListener *newListener);
    // BeforeStart, then the worker thread running Work.
    void Start();
    // Main thread, once a frame: collects the worker's changes and tells the listener.
    void Poll();

    int GetProgress() { return progress; }
    std::string GetStatus() { return status; }
    std::string GetError() { return error; }
    bool GetDone() { return done; }
    bool GetSuccess() { return success; }

    // Makes the worker thread; returns pthread_create's result. Tests replace it to see
    // a task whose thread cannot be made.
    using ThreadStarter = int (*)(pthread_t *thread, void *(*entry)(void *), void *argument);
    static void SetThreadStarter(ThreadStarter starter);

protected:
    int progress;
    bool done;
    bool success;
    std::string status;
    std::string error;

    int workerProgress;
    bool workerDone;
    bool workerSuccess;
    std::string workerStatus;
    std::string workerError;

    TaskListener *listener;
    pthread_t workerThread;
    pthread_mutex_t taskMutex;

    // Main thread, inside Start before the thread exists.
    virtual void BeforeStart();
    // Main thread, inside Poll after the worker was joined and before NotifyDone.
    virtual void AfterDone();
    // Worker thread; the result is the task's success. The default fakes progress.
    virtual bool Work();

    // Worker side: store under the lock.
    virtual void PostProgress(int newProgress);
    virtual void PostError(std::string newError);
    virtual void PostStatus(std::string newStatus);

    virtual void FireProgress();
    virtual void FireError();
    virtual void FireStatus();
    virtual void FireDone();

    // Joins a worker that was started and not yet joined; does nothing otherwise.
    void WaitForWorker();

private:
    bool mutexMade = false;     // Start made taskMutex and it is not destroyed yet
    bool threadRunning = false; // workerThread was made and is not joined yet

    static void *ThreadEntry(void *task);
};
