// The process-wide download worker: one thread, started on demand, that drives every started
// AsyncDownload to its end by polling, and ends by itself after 30 seconds without work.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class AsyncDownload;

class DownloadWorker
{
public:
    // Queues a new download; starts the thread when none runs.
    static void Add(AsyncDownload *download);
    // Starts the thread when none runs, joining the one that ended before.
    static void EnsureRunning();
    // Starts the thread without the checks.
    static void StartThread();
    // Stops the worker for good: every download is aborted and deleted, the thread joined.
    static void Shutdown();

    ~DownloadWorker() = default;

private:
    friend class AsyncDownload;
    DownloadWorker();
    static DownloadWorker &Instance();
    static void ThreadMain();
    void Run();
    void CreateThread();

    std::thread thread;
    std::mutex listLock; // running, threadCreated, thread and the worker's pass over downloads
    std::mutex addLock;  // addQueue and every download's flags, results and context hand-over
    bool threadCreated = false;
    std::int64_t lastActivity;
    bool running = false;
    bool shutdown = false;
    std::vector<AsyncDownload *> downloads;
    std::vector<AsyncDownload *> addQueue;
    std::condition_variable finishedChanged; // under addLock: a download finished, or the worker shut down
};
