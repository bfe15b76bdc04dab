// A small pool of threads that run the parts of one drawing step side by side: part 0 on
// the calling thread, the others on workers started on first use and kept until the
// pool is destroyed, so a frame pays no thread start-up and allocates nothing. Within a
// step the parts may meet at barriers, which spin a little before they sleep: waking a
// sleeping thread can cost more than a short stage of drawing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class DrawingWorkers
{
public:
    static constexpr int MAX_PARTS = 4;

    // As many parts as there are processors this process may run on, at most MAX_PARTS:
    // more threads than processors would only take turns, each barrier waiting for a
    // thread that has no processor.
    static int AvailableParts();

    DrawingWorkers() = default;
    ~DrawingWorkers();
    DrawingWorkers(const DrawingWorkers &) = delete;
    DrawingWorkers &operator=(const DrawingWorkers &) = delete;

    // Runs work(0) .. work(parts − 1), at most MAX_PARTS, and returns when all have
    // finished. Every write a part made is visible to the caller afterwards.
    template <class Work> void Run(int parts, Work &work)
    {
        Run(parts, [](void *context, int part) { (*static_cast<Work *>(context))(part); }, &work);
    }
    void Run(int parts, void (*work)(void *, int), void *context);

    // Called by every part of the running step alike: returns once all of them have
    // called it, with every write made before the call visible to every part.
    void Meet();

private:
    std::mutex lock;
    std::condition_variable started, finished;
    std::vector<std::thread> threads;
    void (*job)(void *, int) = nullptr;
    void *jobContext = nullptr;
    int jobParts = 0;
    unsigned long long generation = 0; // counts the steps handed out
    int running = 0;                   // workers still busy with the current step
    bool stopping = false;
    std::atomic<int> arrivals{0};     // parts at the current barrier
    std::atomic<unsigned> meetings{0}; // barriers passed

    void Work(int index);
};
