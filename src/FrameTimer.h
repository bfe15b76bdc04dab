// The main loop's frame-rate limiter and frame-rate measurement: two smoothed
// frame times in milliseconds, both 0 when a loop starts.
#pragma once

struct FrameTimer
{
    double frameTimeAverage = 0;
    double frameRateAverage = 0;

    // Takes the work time of this frame into the smoothed work time and returns the
    // milliseconds to sleep for the limit (0 for none; no limit at 2 or less).
    int LimitDelay(unsigned elapsedMs, float fpsLimit)
    {
        frameTimeAverage = 0.8 * frameTimeAverage + 0.2 * double(elapsedMs);
        const int limit = int(fpsLimit);
        if (limit <= 2)
            return 0;
        const double wait = 1000.0 / limit - frameTimeAverage;
        return wait > 0 ? int(wait + 0.5) : 0;
    }

    // Takes the whole time of this frame into the smoothed frame time and returns the
    // frame rate it gives (infinite while the average is 0).
    float MeasureRate(unsigned elapsedMs)
    {
        frameRateAverage = 0.95 * frameRateAverage + 0.05 * double(elapsedMs);
        return float(1000.0 / frameRateAverage);
    }
};
