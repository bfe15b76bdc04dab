// The drawing pool: workers wait for the next step's generation, run their part and
// report back under the one lock.
#include "graphics/DrawingWorkers.h"

#include <algorithm>
#include <sched.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

int DrawingWorkers::AvailableParts()
{
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof(processors), &processors) != 0)
        return MAX_PARTS;
    return std::clamp(CPU_COUNT(&processors), 1, MAX_PARTS);
}

DrawingWorkers::~DrawingWorkers()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    started.notify_all();
    for (std::thread &thread : threads)
        thread.join();
}

void DrawingWorkers::Run(int parts, void (*work)(void *, int), void *context)
{
    parts = std::clamp(parts, 1, MAX_PARTS);
    jobParts = parts;
    if (parts > 1)
    {
        std::unique_lock<std::mutex> guard(lock);
        while (int(threads.size()) < MAX_PARTS - 1)
            threads.emplace_back(&DrawingWorkers::Work, this, int(threads.size()) + 1);
        job = work;
        jobContext = context;
        running = int(threads.size());
        generation++;
        guard.unlock();
        started.notify_all();
    }
    work(context, 0);
    if (parts > 1)
    {
        std::unique_lock<std::mutex> guard(lock);
        finished.wait(guard, [this] { return running == 0; });
    }
}

void DrawingWorkers::Work(int index)
{
    unsigned long long seen = 0;
    std::unique_lock<std::mutex> guard(lock);
    for (;;)
    {
        started.wait(guard, [&] { return stopping || generation != seen; });
        if (stopping)
            return;
        seen = generation;
        void (*work)(void *, int) = job;
        void *context = jobContext;
        const bool mine = index < jobParts;
        guard.unlock();
        if (mine)
            work(context, index);
        guard.lock();
        if (--running == 0)
            finished.notify_one();
    }
}

void DrawingWorkers::Meet()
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
