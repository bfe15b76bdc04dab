/*
 * Runs Work on a pthread and carries its results to the main thread through two sets of fields.
 * The worker fills the worker fields under taskMutex, and Poll copies them into the plain ones
 * that the getters return. Start has to come first, since Poll does nothing without a mutex. The
 * poll that finds the work done also joins the thread and releases the mutex.
 */
#include "tasks/Task.h"

#include "tasks/TaskListener.h"

namespace
{
int CreateThread(pthread_t *thread, void *(*entry)(void *), void *argument)
{
    return pthread_create(thread, nullptr, entry, argument);
}

// Shared by all tasks; a replacement stays until SetThreadStarter is called again, and null brings
// CreateThread back.
Task::ThreadStarter threadStarter = CreateThread;
} // namespace

void Task::SetThreadStarter(ThreadStarter starter)
{
    threadStarter = starter ? starter : CreateThread;
}

Task::Task()
    : progress(0), done(false), success(false), workerProgress(0), workerDone(false), workerSuccess(false),
      listener(nullptr), workerThread(), taskMutex()
{
}

Task::~Task()
{
    // The join comes first because a running worker still locks the mutex that is destroyed next.
    WaitForWorker();
    if (mutexMade)
        pthread_mutex_destroy(&taskMutex);
}

void Task::WaitForWorker()
{
    if (!threadRunning)
        return;
    pthread_join(workerThread, nullptr);
    threadRunning = false;
}

void Task::SetListener(TaskListener *newListener)
{
    listener = newListener;
    FireProgress();
    FireStatus();
}

void Task::Start()
{
    // Written without the lock, which relies on no worker running at this point.
    workerDone = false;
    done = false;
    progress = 0;
    status = "";
    BeforeStart();
    // The mutex must exist before the thread does, as the worker may post at once.
    pthread_mutex_init(&taskMutex, nullptr);
    mutexMade = true;
    if (threadStarter(&workerThread, &Task::ThreadEntry, this) == 0)
    {
        threadRunning = true;
        return;
    }
    // No worker will ever finish: the failure becomes the task's error and its end,
    // both seen by the next poll as a worker's would be.
    workerError = StartFailedText;
    workerSuccess = false;
    workerDone = true;
}

void *Task::ThreadEntry(void *argument)
{
    Task *task = static_cast<Task *>(argument);
    const bool result = task->Work();
    // Locked only after Work returns, because the post methods take the same mutex. Result and end
    // are stored together, so Poll cannot see the end with an old result.
    pthread_mutex_lock(&task->taskMutex);
    task->workerSuccess = result;
    task->workerDone = true;
    pthread_mutex_unlock(&task->taskMutex);
    return nullptr;
}

void Task::Poll()
{
    if (done || !mutexMade)
        return;

    // One lock covers all five reads, so they belong to the same moment. Values between polls are
    // skipped: posts of 3, 4 and 5 lead to one notice, for 5.
    pthread_mutex_lock(&taskMutex);
    const int newProgress = workerProgress;
    const bool newDone = workerDone;
    const bool newSuccess = workerSuccess;
    const std::string newStatus = workerStatus;
    const std::string newError = workerError;
    pthread_mutex_unlock(&taskMutex);

    success = newSuccess;
    if (newProgress != progress)
    {
        progress = newProgress;
        FireProgress();
    }
    if (newError != error)
    {
        error = newError;
        FireError();
    }
    if (newStatus != status)
    {
        status = newStatus;
        FireStatus();
    }
    if (newDone != done)
    {
        done = true;
        // The worker sets workerDone while it still holds the mutex; joining makes sure it has
        // unlocked before the mutex is destroyed.
        WaitForWorker();
        pthread_mutex_destroy(&taskMutex);
        mutexMade = false;
        AfterDone();
        // The listener may delete the task here; nothing touches it afterwards.
        FireDone();
    }
}

void Task::BeforeStart()
{
}

void Task::AfterDone()
{
}

bool Task::Work()
{
    PostStatus("Fake progress");
    for (int i = 0; i < 100; i++)
        PostProgress(i);
    return true;
}

void Task::PostProgress(int newProgress)
{
    pthread_mutex_lock(&taskMutex);
    workerProgress = newProgress;
    pthread_mutex_unlock(&taskMutex);
}

void Task::PostError(std::string newError)
{
    pthread_mutex_lock(&taskMutex);
    workerError = std::move(newError);
    pthread_mutex_unlock(&taskMutex);
}

void Task::PostStatus(std::string newStatus)
{
    pthread_mutex_lock(&taskMutex);
    workerStatus = std::move(newStatus);
    pthread_mutex_unlock(&taskMutex);
}

void Task::FireProgress()
{
    if (listener)
        listener->NotifyProgress(this);
}

void Task::FireError()
{
    if (listener)
        listener->NotifyError(this);
}

void Task::FireStatus()
{
    if (listener)
        listener->NotifyStatus(this);
}

void Task::FireDone()
{
    if (listener)
        listener->NotifyDone(this);
}
