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
    // Lets a worker stopped by Shutdown start again with the next download: the layer was
    // started anew (another proxy), so downloads must work again.
    static void Reopen();

    // Whether a worker thread is running (for the owner's diagnostics and the tests).
    static bool Running();

    // Stops a thread still running, so that it never outlives the worker.
    ~DownloadWorker();

private:
    friend class AsyncDownload;
    DownloadWorker();
    static DownloadWorker &Instance();
    static void ThreadMain();
    void Run();
    void CreateThread();
    bool Serve(AsyncDownload *download, int &polled);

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
