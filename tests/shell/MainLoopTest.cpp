// The main loop's exits: a nested loop leaves on Break and clears it, the outermost
// one when the engine stops. No window is open: SDL has no events to give.
#include <gtest/gtest.h>

#include <functional>

#include "FrontEnd.h"
#include "graphics/Canvas.h"
#include "ui/Engine.h"
#include "ui/Window.h"

namespace
{
class TickingWindow : public ui::Window
{
public:
    explicit TickingWindow(std::function<void(int)> onTick)
        : ui::Window(ui::Point(0, 0), ui::Point(1617, 940)), onTick(std::move(onTick))
    {
    }
    void OnTick(float) override { onTick(++ticks); }
    void OnDraw() override { draws++; }
    int ticks = 0;
    int draws = 0;

private:
    std::function<void(int)> onTick;
};

class MainLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::Engine &engine = ui::Engine::Instance();
        engine.Canvas = &canvas;
        engine.Start(1617, 940);
        engine.FpsLimit = 2; // no frame limiting
    }
    void TearDown() override
    {
        ui::Engine &engine = ui::Engine::Instance();
        while (engine.CurrentWindow)
            engine.CloseWindow();
        engine.Canvas = nullptr;
        engine.Running = false;
        engine.Break = false;
        engine.FpsLimit = 60;
    }
    Canvas canvas;
};
} // namespace

TEST_F(MainLoopTest, BreakEndsTheNestedLoopOnlyAndIsCleared)
{
    ui::Engine &engine = ui::Engine::Instance();
    TickingWindow window([&](int ticks) {
        if (ticks == 3)
            engine.BreakNestedLoop();
    });
    engine.ShowWindow(&window);
    MainLoop();
    // The frame that broke the loop was drawn; the next pass left before its tick.
    EXPECT_EQ(window.ticks, 3);
    EXPECT_EQ(window.draws, 3);
    EXPECT_FALSE(engine.Break);
    EXPECT_TRUE(engine.Running);
    EXPECT_GT(engine.Fps, 0.0f);
}

TEST_F(MainLoopTest, QuitEndsEveryLoop)
{
    ui::Engine &engine = ui::Engine::Instance();
    int nestedTicks = 0;
    TickingWindow window([&](int ticks) {
        if (ticks == 2)
        {
            // A nested loop, as a blocking dialogue runs it; the quit inside it ends both.
            TickingWindow inner([&](int innerTicks) {
                nestedTicks = innerTicks;
                engine.Quit();
            });
            engine.ShowWindow(&inner);
            MainLoop();
            engine.CloseWindow();
        }
    });
    engine.ShowWindow(&window);
    MainLoop();
    EXPECT_EQ(nestedTicks, 1);
    EXPECT_EQ(window.ticks, 2);
    EXPECT_FALSE(engine.Running);
}
