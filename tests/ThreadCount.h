// Counting the threads of the test's process, for tests that a worker is gone with its owner.
#pragma once

#include <filesystem>
#include <iterator>
#include <thread>

#include "WaitUntil.h"

// The threads of this process, as the kernel lists them.
inline int ThreadCount()
{
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator()));
}

// Makes and joins one thread. ThreadSanitizer starts a helper thread of its own with the
// process's first thread, so a count taken after this one already includes it.
inline void SettleThreadCount()
{
    std::thread([] {}).join();
}

// Whether the count falls to at most `threads`. A joined thread is still listed for a
// moment: the join returns when the thread has let go of its memory, and the kernel
// takes it off the list a little later, which on a loaded machine can be long after.
inline bool ThreadCountFallsTo(int threads)
{
    return WaitUntil([threads] { return ThreadCount() <= threads; });
}
