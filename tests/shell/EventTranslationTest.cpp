/*
 * Checks three conversions on plain numbers: keypad keys to cursor keys, mouse positions to frame
 * positions, and frame durations to sleep times. The mouse conversion reads the global
 * inverseScale, so its test saves the value and puts it back. FrameTimer carries an average from
 * one call to the next, so cases that depend on the starting value use a new timer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrameTimer.h"
#include "SdlFrontEnd.h"

TEST(EventTranslation, KeypadWithoutCharacterBecomesCursorKeys)
{
    const std::vector<std::pair<int, int>> table = {
        {SDLK_KP1, SDLK_END},   {SDLK_KP2, SDLK_DOWN}, {SDLK_KP4, SDLK_LEFT}, {SDLK_KP5, SDLK_KP5},
        {SDLK_KP6, SDLK_RIGHT}, {SDLK_KP7, SDLK_HOME}, {SDLK_KP8, SDLK_UP},   {SDLK_KP_PERIOD, SDLK_DELETE},
        {SDLK_KP0, 0},          {SDLK_KP3, 0},         {SDLK_KP9, 0},         {SDLK_KP_DIVIDE, SDLK_KP_DIVIDE},
        {SDLK_a, SDLK_a},
    };
    for (const auto &[key, expected] : table)
        EXPECT_EQ(TranslateKeypad(key, 0), expected) << key;
    // With Num Lock on the keypad types its digit and keeps its symbol.
    EXPECT_EQ(TranslateKeypad(SDLK_KP8, '8'), SDLK_KP8);
    EXPECT_EQ(TranslateKeypad(SDLK_KP_PERIOD, '.'), SDLK_KP_PERIOD);
}

TEST(EventTranslation, MouseCoordinatesFollowTheScale)
{
    const float saved = inverseScale;
    inverseScale = 1.0f / 2;
    // 101 × 0.5 is 50.5, and the fraction is dropped.
    EXPECT_EQ(FrameCoordinate(101), 50);
    EXPECT_EQ(FrameCoordinate(51), 25);
    EXPECT_EQ(FrameCoordinate(3233), 1616);
    inverseScale = 1.0f;
    EXPECT_EQ(FrameCoordinate(1616), 1616);
    inverseScale = saved;
}

TEST(FrameTimer, SteadyFrameTendsToTheRemainingTime)
{
    FrameTimer timer;
    int delay = 0;
    for (int frame = 0; frame < 100; frame++)
        delay = timer.LimitDelay(5, 60);
    EXPECT_NEAR(timer.frameTimeAverage, 5.0, 1e-6);
    // 1000 / 60 − 5 is 11.67, which rounds to 12.
    EXPECT_EQ(delay, 12);
    // The first frame starts from 0: 16.67 − 1 rounds to 16.
    FrameTimer fresh;
    EXPECT_EQ(fresh.LimitDelay(5, 60), 16);
    // A frame longer than the budget sleeps not at all.
    FrameTimer slow;
    for (int frame = 0; frame < 50; frame++)
        delay = slow.LimitDelay(40, 60);
    EXPECT_EQ(delay, 0);
}

TEST(FrameTimer, LimitOfTwoOrLessNeverSleeps)
{
    // The frame took 0 ms, so a 0 here means that limiting is off, not that the time was used up.
    for (float limit : {2.0f, 2.9f, 1.0f, 0.0f})
    {
        FrameTimer timer;
        EXPECT_EQ(timer.LimitDelay(0, limit), 0) << limit;
    }
    FrameTimer timer;
    EXPECT_EQ(timer.LimitDelay(10, 2), 0);
    // The average is kept up even without a sleep: one fifth of 10 is added to a start of 0.
    EXPECT_DOUBLE_EQ(timer.frameTimeAverage, 2.0);
    EXPECT_FLOAT_EQ(timer.MeasureRate(10), 2000.0f);
}
