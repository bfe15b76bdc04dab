// The drawing pool: every part of a step runs once, on its own thread, with the writes of
// each stage seen by all parts after a meeting; only the workers a step needs are started
// and handed the step; a worker that cannot be started leaves the step to fewer parts,
// down to the calling thread alone, and a later step starts it when it can.
// Test labels: threads
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <set>
#include <system_error>
#include <thread>

#include "graphics/DrawingWorkers.h"

namespace
{
constexpr int MAX = DrawingWorkers::MAX_PARTS;

// What each part of one step did: how often it ran and on which thread.
struct PartRecord
{
    std::array<std::atomic<int>, MAX> runs{};
    std::array<std::thread::id, MAX> threads{};

    void operator()(int part) noexcept
    {
        runs[part]++;
        threads[part] = std::this_thread::get_id();
    }

    int PartsRun() const
    {
        int count = 0;
        for (const auto &r : runs)
            count += r.load();
        return count;
    }
};

// Starts the first `allowed` workers, then fails as std::thread does when the system has
// no thread to give. allowed is the test's to change between steps.
std::atomic<int> allowed{0};
std::thread StartWhileAllowed(DrawingWorkers::Entry entry, DrawingWorkers *pool, int index)
{
    if (index > allowed.load())
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return DrawingWorkers::StartNamedThread(entry, pool, index);
}
} // namespace

TEST(DrawingWorkersTest, EachPartRunsOnceOnItsOwnThreadWithPartZeroOnTheCaller)
{
    struct Case
    {
        int asked, parts;
    };
    for (const Case c : {Case{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 1}, {-3, 1}, {MAX + 3, MAX}})
    {
        SCOPED_TRACE(c.asked);
        DrawingWorkers pool;
        ASSERT_EQ(pool.Ready(c.asked), c.parts);
        PartRecord record;
        pool.Run(c.asked, record);
        EXPECT_EQ(record.PartsRun(), c.parts);
        std::set<std::thread::id> threads;
        for (int part = 0; part < c.parts; part++)
        {
            EXPECT_EQ(record.runs[part].load(), 1) << "part " << part;
            threads.insert(record.threads[part]);
        }
        EXPECT_EQ(int(threads.size()), c.parts);
        EXPECT_EQ(record.threads[0], std::this_thread::get_id());
    }
}

TEST(DrawingWorkersTest, OnlyTheWorkersAStepNeedsAreStartedAndHandedIt)
{
    const int before = DrawingWorkers::StartedInProcess();
    DrawingWorkers pool;
    EXPECT_EQ(pool.Ready(1), 1);
    EXPECT_EQ(pool.Started(), 0);
    EXPECT_EQ(DrawingWorkers::StartedInProcess(), before);
    EXPECT_EQ(pool.Ready(2), 2);
    EXPECT_EQ(pool.Started(), 1);
    EXPECT_EQ(DrawingWorkers::StartedInProcess(), before + 1);
    EXPECT_EQ(pool.Ready(4), 4);
    EXPECT_EQ(pool.Started(), 3);
    EXPECT_EQ(DrawingWorkers::StartedInProcess(), before + 3);
    // Fewer parts than workers: the others are not handed the step.
    for (int parts : {2, 1, 3})
    {
        PartRecord record;
        pool.Run(parts, record);
        EXPECT_EQ(record.PartsRun(), parts);
    }
}

TEST(DrawingWorkersTest, EveryPartSeesTheOthersWritesAfterEachMeeting)
{
    constexpr int STAGES = 5, STEPS = 200;
    DrawingWorkers pool;
    for (int parts = 1; parts <= MAX; parts++)
    {
        SCOPED_TRACE(parts);
        ASSERT_EQ(pool.Ready(parts), parts);
        for (int step = 0; step < STEPS; step++)
        {
            // Each stage, every part writes its slot, then checks all slots after meeting.
            int written[STAGES][MAX] = {};
            std::atomic<int> wrong{0};
            auto work = [&](int part) noexcept
            {
                for (int stage = 0; stage < STAGES; stage++)
                {
                    written[stage][part] = step + stage + part;
                    pool.Meet();
                    for (int other = 0; other < parts; other++)
                        if (written[stage][other] != step + stage + other)
                            wrong++;
                }
            };
            pool.Run(parts, work);
            ASSERT_EQ(wrong.load(), 0) << "step " << step;
        }
    }
}

TEST(DrawingWorkersTest, WorkersThatCannotStartLeaveTheStepToFewerParts)
{
    allowed = 1;
    {
        DrawingWorkers pool(StartWhileAllowed);
        EXPECT_EQ(pool.Ready(4), 2);
        EXPECT_EQ(pool.Started(), 1);
        // A step asked for more parts than could start runs only those.
        PartRecord record;
        pool.Run(4, record);
        EXPECT_EQ(record.PartsRun(), 2);
        EXPECT_EQ(record.runs[0].load() + record.runs[1].load(), 2);
        // Threads to be had again: the next step starts the rest.
        allowed = MAX;
        EXPECT_EQ(pool.Ready(4), 4);
        PartRecord all;
        pool.Run(4, all);
        EXPECT_EQ(all.PartsRun(), 4);
    }
    allowed = 0;
    DrawingWorkers none(StartWhileAllowed);
    EXPECT_EQ(none.Ready(4), 1);
    EXPECT_EQ(none.Started(), 0);
    PartRecord record;
    none.Run(4, record);
    EXPECT_EQ(record.PartsRun(), 1);
    EXPECT_EQ(record.threads[0], std::this_thread::get_id());
}
