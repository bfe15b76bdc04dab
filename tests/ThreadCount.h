// Counting the threads of the test's process, for tests that a worker is gone with its owner.
#pragma once

#include <filesystem>
#include <iterator>
#include <thread>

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
