// The engine's window stack, its darkened background, pointer hand-over and frame step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Platform.h"
#include "graphics/PictureFiles.h"
#include "ui/ToolkitFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// The tests drive the engine by direct calls, then compare the events that Take returns, the
// pixels that At reads, or the engine's own fields. The engine is handed plain pointers while the
// tests own the windows, so a window must stay alive for as long as the engine may still call it.
class EngineTest : public ToolkitTest
{
protected:
    // A window covering the left half of the frame in white, shown first and drawn once,
    // so that the frame a later window covers is known.
    std::unique_ptr<RecordingWindow> ShowDrawnBottom()
    {
        // White covers columns 0 to 799 and the rest stays black, so tests probe x 100 for the
        // covered window and x 1000 for empty background. The caller must hold the returned
        // pointer, since the engine gets only the raw one.
        auto bottom = std::make_unique<RecordingWindow>(log, "bottom", ui::Point(0, 0), ui::Point(800, WINDOWH));
        bottom->fill = PixRGB(255, 255, 255);
        engine.ShowWindow(bottom.get());
        engine.Draw();
        // Drops the events logged so far, so that a test's next Take starts from its own actions.
        Take();
        return bottom;
    }
};

TEST_F(EngineTest, CentresAWindowAtMinusOneOnEachAxisInPlace)
{
    struct Case
    {
        ui::Point position, size, expected;
    };
    // In a frame 940 high, (940 - 60) / 2 gives 440 and (940 - 61) / 2 is cut from 439.5 to 439.
    // An axis that is not -1 keeps its value.
    const Case cases[] = {
        {{-1, -1}, {240, 60}, {688, 440}},
        {{-1, 7}, {240, 60}, {688, 7}},
        {{9, -1}, {241, 61}, {9, 439}},
    };
    for (const Case &c : cases)
    {
        // The previous case's window was destroyed at the end of its iteration while still shown.
        // Without the reset, ShowWindow would try to blur it.
        ResetEngine();
        RecordingWindow window(log, "w", c.position, c.size);
        engine.ShowWindow(&window);
        EXPECT_EQ(window.Position, c.expected);
        EXPECT_EQ(engine.CurrentWindow, &window);
    }
}

TEST_F(EngineTest, ASecondWindowBlursTheFirstAndGetsNothingItself)
{
    RecordingWindow first(log, "first", {0, 0}, {WINDOWW, WINDOWH});
    RecordingWindow second(log, "second", {-1, -1}, {240, 60});
    // No window is shown yet, but the engine remembers the pointer all the same. This is the
    // position it pushes when the second window covers the first.
    engine.ForwardMouseMove(700, 450);
    engine.ShowWindow(&first);
    Take();

    engine.ShowWindow(&second);
    EXPECT_THAT(Take(), ElementsAre("first.Blur"));
    // The stack holds covered windows only. The current one lives in CurrentWindow, so two shown
    // windows give a size of one.
    EXPECT_EQ(engine.WindowStack.size(), 1u);
    EXPECT_EQ(engine.WindowStack.top(), &first);
    EXPECT_EQ(engine.MousePositions.top(), ui::Point(700, 450));
    ASSERT_NE(engine.SavedScreen, nullptr);

    // Only the current window is ticked and drawn from now on.
    engine.Tick();
    engine.Draw();
    EXPECT_THAT(Take(), ElementsAre("second.Tick", "second.Draw"));
}

// Alpha is int((1 - 0.98^n) * 255), with n stopping at 20: 5.1 becomes 5 and 84.8 becomes 84. The
// expected pixel is white blended once, so every frame has to start from the saved screen;
// darkening the previous result again would add up.
TEST_F(EngineTest, DarkensTheCoveredFrameFromAlphaFiveToEightyFour)
{
    auto bottom = ShowDrawnBottom();
    RecordingWindow dialogue(log, "dialogue", {-1, -1}, {240, 60});
    dialogue.logDraw = false;
    engine.ShowWindow(&dialogue);

    // Frames 21 to 25 show that the fade holds its last value. Both probed points lie outside the
    // dialogue, which is centred at (688, 440).
    for (int frame = 1; frame <= 25; frame++)
    {
        engine.Draw();
        const int alpha = int((1.0 - std::pow(0.98, std::min(frame, 20))) * 255.0);
        if (frame == 1)
        {
            EXPECT_EQ(alpha, 5);
        }
        if (frame >= 20)
        {
            EXPECT_EQ(alpha, 84);
        }
        EXPECT_EQ(At(100, 100), PixelBlend(PixRGB(255, 255, 255), 0, 0, 0, alpha)) << "frame " << frame;
        EXPECT_EQ(At(1000, 100), 0u) << "frame " << frame;
    }
    EXPECT_EQ(engine.FadeFrames, 20);
}

TEST_F(EngineTest, AFullScreenWindowAtTheOriginIsNeverDarkened)
{
    struct Case
    {
        ui::Point position, size;
        bool darkened;
    };
    // Only the exact origin with the exact frame size escapes the darkening; each of the other
    // cases misses by a single pixel in one value.
    const Case cases[] = {
        {{0, 0}, {WINDOWW, WINDOWH}, false},
        {{0, 0}, {WINDOWW - 1, WINDOWH}, true},
        {{0, 0}, {WINDOWW, WINDOWH - 1}, true},
        {{1, 0}, {WINDOWW, WINDOWH}, true},
    };
    for (const Case &c : cases)
    {
        ResetEngine();
        auto bottom = ShowDrawnBottom();
        RecordingWindow cover(log, "cover", c.position, c.size);
        engine.ShowWindow(&cover);
        for (int frame = 1; frame <= 3; frame++)
        {
            engine.Draw();
            // The alphas are 5, 10 and 14, the last cut down from 14.996, so rounding instead of
            // truncating would fail at frame 3. The cover has no fill, so the background shows
            // through at (100, 100): the darkened saved screen, or plain black for the full-screen
            // case.
            const int alpha = int((1.0 - std::pow(0.98, frame)) * 255.0);
            EXPECT_EQ(At(100, 100), c.darkened ? PixelBlend(PixRGB(255, 255, 255), 0, 0, 0, alpha) : 0u)
                << c.position.X << "," << c.size.X << "x" << c.size.Y << " frame " << frame;
        }
    }
}

TEST_F(EngineTest, ClosingTheTopWindowFocusesTheOneBeneathWithOneMouseMove)
{
    auto bottom = ShowDrawnBottom();
    // This is the position saved when the dialogue opens. The later moves to (300, 200) and (310,
    // 205) leave it untouched.
    engine.ForwardMouseMove(100, 120);
    Take();
    RecordingWindow dialogue(log, "dialogue", {-1, -1}, {240, 60});
    engine.ShowWindow(&dialogue);
    engine.ForwardMouseMove(300, 200);
    engine.ForwardMouseMove(310, 205);
    Take();

    // False means that a window is still shown. The uncovered window gets one move to the latest
    // position, with the distance from its saved one: 310 - 100 = 210 and 205 - 120 = 85.
    EXPECT_FALSE(engine.CloseWindow());
    EXPECT_THAT(Take(), ElementsAre("bottom.Focus", "bottom.MouseMove(310,205,210,85)"));
    EXPECT_EQ(engine.CurrentWindow, bottom.get());
    EXPECT_EQ(engine.SavedScreen, nullptr);
    EXPECT_EQ(engine.PreviousMouseX, 310);
    EXPECT_EQ(engine.PreviousMouseY, 205);
    EXPECT_TRUE(engine.WindowStack.empty());
    EXPECT_TRUE(engine.MousePositions.empty());

    // The background is black again: only the bottom window's own drawing remains.
    engine.Draw();
    EXPECT_EQ(At(100, 100), PixRGB(255, 255, 255));
    EXPECT_EQ(At(1000, 100), 0u);
}

TEST_F(EngineTest, ThreeLevelsKeepTheirSavedScreens)
{
    auto bottom = ShowDrawnBottom();
    RecordingWindow middle(log, "middle", {-1, -1}, {240, 60});
    RecordingWindow top(log, "top", {-1, -1}, {100, 30});
    engine.ShowWindow(&middle);
    Pixel *middleScreen = engine.SavedScreen;
    engine.Draw();
    engine.ShowWindow(&top);
    // SavedScreen was null while the bottom window stood alone, and that null is not pushed. Two
    // covered windows therefore leave one entry here, and the count does not run level with
    // WindowStack.
    EXPECT_EQ(engine.SavedScreens.size(), 1u);
    EXPECT_EQ(engine.SavedScreens.top(), middleScreen);

    EXPECT_FALSE(engine.CloseWindow());
    EXPECT_EQ(engine.SavedScreen, middleScreen);
    EXPECT_TRUE(engine.SavedScreens.empty());
    EXPECT_FALSE(engine.CloseWindow());
    EXPECT_EQ(engine.SavedScreen, nullptr);
}

TEST_F(EngineTest, ClosingTheOnlyWindowReturnsTrueAndLaterEventsGoNowhere)
{
    RecordingWindow only(log, "only", {0, 0}, {400, 400});
    engine.ShowWindow(&only);
    EXPECT_TRUE(engine.CloseWindow());
    EXPECT_EQ(engine.CurrentWindow, nullptr);
    // With nothing left to close, the call still returns true.
    EXPECT_TRUE(engine.CloseWindow());

    engine.ForwardMouseMove(10, 10);
    engine.ForwardMouseDown(10, 10, 1);
    engine.ForwardMouseUp(10, 10, 1);
    engine.ForwardMouseWheel(10, 10, 1);
    engine.ForwardKeyPress(27, 0, false, false, false);
    engine.ForwardKeyRelease(27, 0, false, false, false);
    engine.ExitWindow();
    engine.Tick();
    engine.Draw();
    // Take has not been called before in this test, so the empty list also shows that opening the
    // first window and closing the last one log nothing.
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(engine.PreviousMouseX, 10);
    EXPECT_EQ(At(5, 5), 0u);
}

TEST_F(EngineTest, SetFpsGivesSixtyOverFpsOnlyAboveALimitOfTwo)
{
    struct Case
    {
        float limit, fps, dt;
    };
    // Dt is 60 / fps whatever the limit's size, as 2.5 with 20 fps gives 3. At a limit of 2 or
    // less it is set back to 1, not left at the 3 of the case before.
    const Case cases[] = {{60, 30, 2}, {60, 120, 0.5f}, {2.5f, 60, 1}, {2.5f, 20, 3}, {2, 30, 1}, {0, 30, 1}};
    for (const Case &c : cases)
    {
        // The limit has to be in place first, because SetFps works out Dt at once.
        engine.FpsLimit = c.limit;
        engine.SetFps(c.fps);
        EXPECT_FLOAT_EQ(engine.Fps, c.fps);
        EXPECT_FLOAT_EQ(engine.Dt, c.dt) << "limit " << c.limit << " fps " << c.fps;
    }
}

TEST_F(EngineTest, TickHandsDtToTheWindowAndStampsTheTime)
{
    struct DtWindow : ui::Window
    {
        using ui::Window::Window;
        // A value no tick delivers, so a missing OnTick call cannot pass for a right one.
        float seen = -1;
        void OnTick(float dt) override { seen = dt; }
    } window({0, 0}, {10, 10});
    engine.ShowWindow(&window);
    engine.SetFps(30);
    // The clock may advance during the tick, so the stamp is checked to lie between two readings,
    // not against one value.
    const std::int64_t before = Platform::TimeMs();
    engine.Tick();
    EXPECT_FLOAT_EQ(window.seen, 2);
    EXPECT_GE(engine.LastTickTime, before);
    EXPECT_LE(engine.LastTickTime, Platform::TimeMs());
}

TEST_F(EngineTest, StartAndSizesAndLoopFlags)
{
    // Cleared first, so that the check below proves that Start sets it.
    engine.Running = false;
    engine.Start(320, 200);
    EXPECT_TRUE(engine.Running);
    EXPECT_EQ(engine.Width, 320);
    engine.SetSize(100, 50);
    EXPECT_EQ(engine.Height, 50);
    engine.SetMaximumSize(3840, 2160);
    EXPECT_EQ(engine.MaxWidth, 3840);
    EXPECT_EQ(engine.MaxHeight, 2160);
    engine.Quit();
    EXPECT_FALSE(engine.Running);
    engine.BreakNestedLoop();
    EXPECT_TRUE(engine.Break);
    engine.ClearBreak();
    EXPECT_FALSE(engine.Break);
}

TEST_F(EngineTest, ShowIfInactiveAndCloseIfActive)
{
    RecordingWindow bottom(log, "bottom", {0, 0}, {100, 100});
    RecordingWindow top(log, "top", {0, 0}, {50, 50});
    bottom.ShowIfInactive();
    // The second call must do nothing; otherwise the window would be pushed beneath itself.
    bottom.ShowIfInactive();
    EXPECT_TRUE(engine.WindowStack.empty());
    top.ShowIfInactive();
    // A covered window is not the current one, so the call returns false and closes nothing.
    EXPECT_FALSE(bottom.CloseIfActive());
    EXPECT_EQ(engine.CurrentWindow, &top);
    EXPECT_TRUE(top.CloseIfActive());
    EXPECT_EQ(engine.CurrentWindow, &bottom);
    // Neither showing nor closing raises the initialise or exit hook.
    for (const std::string &event : Take())
        EXPECT_TRUE(event.find("Initialized") == std::string::npos && event.find("Exit") == std::string::npos)
            << event;
}

// A picture for a person: a small dialogue over a drawn window after 1 and 20 frames.
TEST_F(EngineTest, WritesTheStackedPicture)
{
    struct Scene : ui::Window
    {
        using ui::Window::Window;
        void OnDraw() override
        {
            Canvas *c = GetCanvas();
            // The first column is red 60, green 255, blue 120. Darkening scales all three alike,
            // so the checks below can rely on the order green, blue, red in both frames.
            for (int i = 0; i < 16; i++)
                c->FillRect(40 + i * 96, 60, 80, 800, 60 + i * 12, 255 - i * 12, 120, 255);
            c->DrawText(60, 30, "The window beneath", 255, 255, 255, 255);
        }
    } scene({0, 0}, {WINDOWW, WINDOWH});
    struct Dialogue : ui::Window
    {
        using ui::Window::Window;
        void OnDraw() override
        {
            Canvas *c = GetCanvas();
            // Wipes the darkened scene behind the dialogue, which would otherwise show through
            // between its frame and text.
            c->ClearRect(Position.X - 1, Position.Y - 1, Size.X + 1, Size.Y + 1);
            c->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 200, 200, 200, 255);
            c->DrawText(Position.X + 8, Position.Y + 8, "A dialogue", 140, 140, 255, 255);
        }
    } dialogue({-1, -1}, {240, 60});

    engine.ShowWindow(&scene);
    engine.Draw();
    engine.ShowWindow(&dialogue);
    engine.Draw();
    // The two frames one above the other.
    ImageBuffer picture(WINDOWW, 2 * WINDOWH);
    // The parameter counts rows of the picture, and both buffers are WINDOWW wide, so one frame
    // copies as a single run.
    auto copyFrame = [&](int top) {
        std::copy(canvas->GetFrame(), canvas->GetFrame() + WINDOWW * WINDOWH, picture.Buffer + top * WINDOWW);
    };
    copyFrame(0);
    // One frame has been drawn with the dialogue open, so these 19 bring the fade to its full 20.
    for (int frame = 2; frame <= 20; frame++)
        engine.Draw();
    copyFrame(WINDOWH);
    WritePng(picture, "engine-stack.png");
    // In both frames: the window beneath with its green first column and its text, the
    // later frame darker; the dialogue's frame and text in the middle.
    EXPECT_LT(PixG(RgbAt(picture, 50, WINDOWH + 100)), PixG(RgbAt(picture, 50, 100)));
    for (int top : {0, WINDOWH})
    {
        const Pixel column = RgbAt(picture, 50, top + 100);
        EXPECT_TRUE(PixG(column) > PixB(column) && PixB(column) > PixR(column)) << top;
        EXPECT_GT(CountOther(picture, 0, 60, top + 28, 150, 12), 10) << top;
        EXPECT_EQ(RgbAt(picture, dialogue.Position.X, top + dialogue.Position.Y), 0xC8C8C8u) << top;
        EXPECT_GT(CountColour(picture, 0x8C8CFF, dialogue.Position.X, top + dialogue.Position.Y, 240, 30), 10)
            << top;
    }
}
} // namespace
