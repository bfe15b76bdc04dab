// Waiting in tests for what another thread or process brings about: the condition itself
// is tested every few milliseconds until it holds, within a generous bound for loaded
// machines and sanitizer builds. A fixed sleep would instead guess how long that takes.
#pragma once

#include <chrono>
#include <thread>

// Under ThreadSanitizer everything runs several times slower (and a loaded machine slower
// still), so the bound is longer there; it stays below CTest's limit for a whole test, so
// that a hang still fails with the test's own message.
#if defined(__SANITIZE_THREAD__)
#define SILTBOX_TEST_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SILTBOX_TEST_UNDER_TSAN 1
#endif
#endif
#ifdef SILTBOX_TEST_UNDER_TSAN
inline constexpr std::chrono::seconds WaitBound{240};
#else
inline constexpr std::chrono::seconds WaitBound{60};
#endif
// The same bound for waits counted in milliseconds.
inline constexpr int WaitBoundMs = int(std::chrono::milliseconds(WaitBound).count());

// Makes the attempt every interval until it succeeds or the bound has passed, counted on
// the clock, since an attempt itself can take long on a loaded machine; whether it did.
// The last attempt is made once the bound has passed; with a bound of 0 it is the only one.
template <typename Attempt> bool RetryUntil(Attempt attempt, int intervalMs, int boundMs = WaitBoundMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    for (;;)
    {
        if (attempt())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    }
}

// Runs the step and tests the condition until it holds or the bound has passed; the
// condition's last answer.
template <typename Step, typename Condition> bool StepUntil(Step step, Condition condition)
{
    return RetryUntil(
        [&] {
            step();
            return bool(condition());
        },
        2);
}

template <typename Condition> bool WaitUntil(Condition condition)
{
    return StepUntil([] {}, condition);
}
