// The download worker's thread and its pass over the downloads.
#include "DownloadWorker.h"

#include "http/HttpClock.h"

DownloadWorker::DownloadWorker() : lastActivity(HttpClockMs())
{
}

DownloadWorker &DownloadWorker::Instance()
{
    static DownloadWorker worker;
    return worker;
}

void DownloadWorker::Shutdown()
{
    DownloadWorker &worker = Instance();
    {
        std::scoped_lock locks(worker.listLock, worker.addLock);
        worker.shutdown = true;
        worker.addQueue.clear();
        worker.finishedChanged.notify_all();
    }
    std::lock_guard<std::mutex> lock(worker.listLock);
    if (worker.threadCreated && worker.thread.joinable())
        worker.thread.join();
}
