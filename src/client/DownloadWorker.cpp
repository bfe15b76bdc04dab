// The download worker's thread and its pass over the downloads.
#include "DownloadWorker.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "AsyncDownload.h"
#include "http/HttpClient.h"
#include "Platform.h"

namespace
{
// The thread ends once the clock is more than this many whole seconds past its last poll.
constexpr std::int64_t IdleSeconds = 30;

std::int64_t WholeSeconds()
{
    return Platform::TimeMs() / 1000;
}
}

DownloadWorker::DownloadWorker() : lastActivity(WholeSeconds())
{
}

DownloadWorker::~DownloadWorker()
{
    // A thread still running at process exit would outlive the worker it works for.
    {
        std::scoped_lock locks(listLock, addLock);
        shutdown = true;
    }
    if (thread.joinable())
        thread.join();
    // Cancelled downloads belong to the worker; those it had no pass left to delete go now.
    std::scoped_lock locks(listLock, addLock);
    for (std::vector<AsyncDownload *> *list : {&downloads, &addQueue})
        for (AsyncDownload *download : *list)
            if (download->cancelled)
            {
                if (download->context && download->started)
                    HttpRequestAbort(download->context);
                delete download;
            }
    downloads.clear();
    addQueue.clear();
}

DownloadWorker &DownloadWorker::Instance()
{
    static DownloadWorker worker;
    return worker;
}

bool DownloadWorker::Running()
{
    DownloadWorker &worker = Instance();
    std::lock_guard<std::mutex> lock(worker.listLock);
    return worker.running;
}

void DownloadWorker::Add(AsyncDownload *download)
{
    DownloadWorker &worker = Instance();
    {
        std::lock_guard<std::mutex> lock(worker.addLock);
        worker.addQueue.push_back(download);
    }
    EnsureRunning();
}

void DownloadWorker::EnsureRunning()
{
    DownloadWorker &worker = Instance();
    std::lock_guard<std::mutex> lock(worker.listLock);
    if (worker.running || worker.shutdown)
        return;
    if (worker.threadCreated)
    {
        if (worker.thread.joinable())
            worker.thread.join();
    }
    else
        worker.threadCreated = true;
    worker.running = true;
    worker.lastActivity = WholeSeconds();
    worker.CreateThread();
}

void DownloadWorker::StartThread()
{
    DownloadWorker &worker = Instance();
    std::lock_guard<std::mutex> lock(worker.listLock);
    if (worker.thread.joinable())
        worker.thread.join(); // only one thread at a time, and no handle left behind
    worker.threadCreated = true;
    worker.running = true;
    worker.lastActivity = WholeSeconds();
    worker.CreateThread();
}

// Under listLock.
void DownloadWorker::CreateThread()
{
    try
    {
        thread = std::thread(ThreadMain);
    }
    catch (const std::system_error &)
    {
        std::fputs("DownloadWorker: cannot start the worker thread\n", stderr);
        running = false;
    }
}

void DownloadWorker::ThreadMain()
{
    Instance().Run();
}

void DownloadWorker::Run()
{
    {
        std::lock_guard<std::mutex> lock(listLock);
        if (shutdown)
            return;
    }
    for (;;)
    {
        {
            std::lock_guard<std::mutex> lock(addLock);
            downloads.insert(downloads.end(), addQueue.begin(), addQueue.end());
            addQueue.clear();
        }
        bool idle;
        {
            std::lock_guard<std::mutex> lock(listLock);
            if (shutdown)
                return;
            int polled = 0;
            for (std::size_t i = 0; i < downloads.size();)
                if (Serve(downloads[i], polled))
                    downloads.erase(downloads.begin() + static_cast<std::ptrdiff_t>(i));
                else
                    i++;
            idle = polled == 0 && WholeSeconds() - lastActivity > IdleSeconds;
        }
        if (idle)
        {
            std::lock_guard<std::mutex> list(listLock);
            std::lock_guard<std::mutex> add(addLock);
            // A download started since the pass keeps the thread, or its start (which found the
            // thread running) would wait for the next one.
            const bool startedMeanwhile = std::any_of(downloads.begin(), downloads.end(), [](AsyncDownload *d) {
                return d->started && !d->finished && !d->cancelled;
            });
            if (addQueue.empty() && !startedMeanwhile)
            {
                running = false;
                return;
            }
        }
        Platform::SleepMs(1);
        std::lock_guard<std::mutex> lock(listLock);
        if (shutdown)
            return;
    }
}

// Under listLock: one download's part of a pass. True when the download was deleted.
bool DownloadWorker::Serve(AsyncDownload *download, int &polled)
{
    bool cancelled, started, active;
    {
        std::lock_guard<std::mutex> lock(addLock);
        cancelled = download->cancelled;
        started = download->started;
        active = download->started && !download->finished;
    }
    if (cancelled)
    {
        if (download->context && started)
            HttpRequestAbort(download->context); // so that its close does not wait for it
        delete download;
        return true;
    }
    if (!active)
        return false;

    if (HttpRequestPoll(download->context))
    {
        int status = 0, length = 0;
        char *body = HttpRequestFinish(download->context, &status, &length);
        std::lock_guard<std::mutex> lock(addLock);
        download->data = body;
        download->status = status;
        download->dataLength = length;
        download->finished = true;
        if (!download->keepAlive)
            download->context = nullptr;
        finishedChanged.notify_all();
    }
    polled++;
    lastActivity = WholeSeconds();
    return false;
}

void DownloadWorker::Shutdown()
{
    DownloadWorker &worker = Instance();
    {
        std::scoped_lock locks(worker.listLock, worker.addLock);
        for (AsyncDownload *download : worker.downloads)
        {
            if (download->context)
                HttpRequestAbort(download->context);
            download->cancelled = true;
            delete download;
        }
        worker.downloads.clear();
        worker.shutdown = true;
        worker.addQueue.clear();
        worker.finishedChanged.notify_all();
    }
    // Joined without the locks, which the thread may be waiting for; with shutdown set nothing
    // else touches the handle.
    if (worker.threadCreated && worker.thread.joinable())
        worker.thread.join();
}

void DownloadWorker::Reopen()
{
    DownloadWorker &worker = Instance();
    std::lock_guard<std::mutex> lock(worker.listLock);
    if (!worker.shutdown)
        return;
    // Shutdown joined the thread, which left without clearing its running flag.
    worker.shutdown = false;
    worker.running = false;
}
