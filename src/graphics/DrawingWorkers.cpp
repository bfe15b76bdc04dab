// The drawing pool: each worker sleeps on its own condition until a step is handed to it,
// runs its part and reports back under the one lock.
#include "graphics/DrawingWorkers.h"

#include <algorithm>
#include <cstdio>
#include <pthread.h>
#include <sched.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

std::atomic<int> DrawingWorkers::startedInProcess{0};

int DrawingWorkers::AvailableParts()
{
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof(processors), &processors) != 0)
        return MAX_PARTS;
    return std::clamp(CPU_COUNT(&processors), 1, MAX_PARTS);
}

std::thread DrawingWorkers::StartNamedThread(Entry entry, DrawingWorkers *pool, int index)
{
    std::thread thread(entry, pool, index);
    char name[16];
    std::snprintf(name, sizeof(name), "drawing %d", index);
    pthread_setname_np(thread.native_handle(), name);
    return thread;
}

DrawingWorkers::~DrawingWorkers()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    for (int k = 0; k < started; k++)
        workers[k].wake.notify_one();
    for (int k = 0; k < started; k++)
        workers[k].thread.join();
    startedInProcess -= started;
}

int DrawingWorkers::Ready(int parts) noexcept
{
    parts = std::clamp(parts, 1, MAX_PARTS);
    // Only the caller starts workers, and never while a step runs, so no lock is needed
    // to read `started`; the new worker reads the pool under the lock.
    try
    {
        while (started < parts - 1)
        {
            std::thread thread = start(&DrawingWorkers::WorkerEntry, this, started + 1);
            std::lock_guard<std::mutex> guard(lock);
            workers[started++].thread = std::move(thread);
            startedInProcess++;
        }
    }
    catch (...)
    {
        // No thread to be had now (too many threads, no memory): the parts that did
        // start do the work, and the next frame tries again.
    }
    return std::min(parts, started + 1);
}

int DrawingWorkers::Started() const noexcept
{
    return started;
}

int DrawingWorkers::StartedInProcess() noexcept
{
    return startedInProcess.load();
}

void DrawingWorkers::Run(int parts, Step work, void *context) noexcept
{
    parts = std::clamp(parts, 1, started + 1);
    jobParts = parts;
    if (parts > 1)
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            job = work;
            jobContext = context;
            running = parts - 1;
            for (int k = 0; k < parts - 1; k++)
                workers[k].due = true;
        }
        for (int k = 0; k < parts - 1; k++)
            workers[k].wake.notify_one();
    }
    work(context, 0);
    if (parts > 1)
    {
        std::unique_lock<std::mutex> guard(lock);
        finished.wait(guard, [this] { return running == 0; });
    }
}

void DrawingWorkers::WorkerEntry(DrawingWorkers *pool, int index)
{
    pool->Work(index);
}

void DrawingWorkers::Work(int index)
{
    Worker &self = workers[index - 1];
    std::unique_lock<std::mutex> guard(lock);
    for (;;)
    {
        self.wake.wait(guard, [&] { return stopping || self.due; });
        if (stopping)
            return;
        self.due = false;
        const Step work = job;
        void *const context = jobContext;
        guard.unlock();
        work(context, index);
        guard.lock();
        if (--running == 0)
            finished.notify_one();
    }
}

void DrawingWorkers::Meet() noexcept
{
    if (jobParts <= 1)
        return;
    const unsigned meeting = meetings.load(std::memory_order_acquire);
    if (arrivals.fetch_add(1, std::memory_order_acq_rel) + 1 == jobParts)
    {
        arrivals.store(0, std::memory_order_relaxed);
        meetings.store(meeting + 1, std::memory_order_release);
        meetings.notify_all();
        return;
    }
    // Spin a short while, then sleep until the last part arrives: on a busy machine a
    // part may have lost its core, and spinning would only keep it from getting one.
    for (int spins = 0; spins < 2000; spins++)
    {
        if (meetings.load(std::memory_order_acquire) != meeting)
            return;
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
    }
    while (meetings.load(std::memory_order_acquire) == meeting)
        meetings.wait(meeting, std::memory_order_acquire);
}
