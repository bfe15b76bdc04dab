// A small pool of threads that run the parts of one drawing step side by side: part 0 on
// the calling thread, the others on workers started when a step first needs them and kept
// until the pool is destroyed, so a frame pays no thread start-up. A step wakes only the
// workers its parts need. Within a step the parts may meet at barriers, which spin a
// little before they sleep: waking a sleeping thread can cost more than a short stage of
// drawing.
//
// A step's work may not throw (its type says so): a part that unwound would leave the
// others waiting at a barrier for ever. A worker that cannot be started costs only its
// part: Ready says how many parts can run, and one always can, on the calling thread.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

class DrawingWorkers
{
public:
    static constexpr int MAX_PARTS = 4;

    using Entry = void (*)(DrawingWorkers *pool, int index);
    // Starts a thread that runs entry(pool, index), or throws std::system_error as
    // std::thread does when no thread can be had.
    using ThreadStart = std::thread (*)(Entry entry, DrawingWorkers *pool, int index);
    using Step = void (*)(void *context, int part) noexcept;

    // As many parts as there are processors this process may run on, at most MAX_PARTS:
    // more threads than processors would only take turns, each barrier waiting for a
    // thread that has no processor.
    static int AvailableParts();

    // The usual start: a plain thread named "drawing <index>", as a profiler lists it.
    static std::thread StartNamedThread(Entry entry, DrawingWorkers *pool, int index);

    explicit DrawingWorkers(ThreadStart start = StartNamedThread) : start(start) {}
    ~DrawingWorkers();
    DrawingWorkers(const DrawingWorkers &) = delete;
    DrawingWorkers &operator=(const DrawingWorkers &) = delete;

    // Starts the workers that parts − 1 of them need, if not yet running, and returns how
    // many parts a step can run now: parts (clamped to 1 .. MAX_PARTS), or fewer when a
    // worker could not be started. Never throws.
    int Ready(int parts) noexcept;
    // Workers this pool runs, and those all pools of the process run, for tests and
    // diagnostics.
    int Started() const noexcept;
    static int StartedInProcess() noexcept;

    // Runs work(0) .. work(parts − 1) and returns when all have finished, with every write
    // a part made visible to the caller. parts is clamped to 1 .. Ready(parts): a part no
    // worker could take is not run, so the caller asks Ready first and divides the work
    // into as many parts as it answered.
    template <class Work> void Run(int parts, Work &work) noexcept
    {
        static_assert(std::is_nothrow_invocable_v<Work &, int>, "a drawing step may not throw");
        Run(parts, [](void *context, int part) noexcept { (*static_cast<Work *>(context))(part); }, &work);
    }
    void Run(int parts, Step work, void *context) noexcept;

    // Called by every part of the running step alike: returns once all of them have
    // called it, with every write made before the call visible to every part.
    void Meet() noexcept;

private:
    struct Worker
    {
        std::thread thread;
        std::condition_variable wake;
        bool due = false; // handed the current step and not yet started on it
    };

    const ThreadStart start;
    mutable std::mutex lock;
    std::condition_variable finished;
    std::array<Worker, MAX_PARTS - 1> workers; // worker k runs part k + 1
    int started = 0;                           // workers[0 .. started − 1] are running
    Step job = nullptr;
    void *jobContext = nullptr;
    int jobParts = 1; // written by the caller before a step, read by its parts
    int running = 0;  // workers still busy with the current step
    bool stopping = false;
    std::atomic<int> arrivals{0};      // parts at the current barrier
    std::atomic<unsigned> meetings{0}; // barriers passed
    static std::atomic<int> startedInProcess;

    static void WorkerEntry(DrawingWorkers *pool, int index);
    void Work(int index);
};
