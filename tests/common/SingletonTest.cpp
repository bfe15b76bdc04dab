// The process-wide instance base: one instance, even when several threads ask for it first at once.
// Test labels: threads
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "WaitUntil.h"
#include "common/Singleton.h"

namespace
{
std::atomic<int> constructions{0};
std::atomic<int> callers{0};
constexpr int Callers = 6;

class SlowService : public Singleton<SlowService>
{
    friend class Singleton<SlowService>;
    SlowService()
    {
        constructions++;
        // Until the other first callers have arrived, so that they ask while it is being made.
        WaitUntil([] { return callers == Callers; });
        std::this_thread::yield();
        ready = true;
    }

public:
    bool ready = false;
};

TEST(SingletonTest, ConcurrentFirstCallersShareOneFinishedInstance)
{
    std::vector<SlowService *> seen(Callers, nullptr);
    std::vector<int> readyWhenSeen(seen.size(), 0); // not vector<bool>: each thread writes its own element
    std::vector<std::thread> threads;
    for (size_t n = 0; n < seen.size(); n++)
        threads.emplace_back(
            [&, n]
            {
                callers++;
                seen[n] = &SlowService::Instance();
                readyWhenSeen[n] = seen[n]->ready;
            });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(constructions.load(), 1);
    for (size_t n = 0; n < seen.size(); n++)
    {
        EXPECT_EQ(seen[n], &SlowService::Instance()) << n;
        EXPECT_TRUE(readyWhenSeen[n]) << n;
    }
}
} // namespace
