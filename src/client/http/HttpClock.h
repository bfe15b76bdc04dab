// The HTTP layer's clock and sleep: a monotonic millisecond clock, so that a step of the wall
// clock neither ends a request early nor keeps it waiting for ever.
#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

inline std::int64_t HttpClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

inline void HttpSleepMs(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
