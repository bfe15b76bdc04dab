// Script windows: placement when shown, the hooks and the arguments their callbacks
// get, exit and okay requests left to the script, callback errors, showing twice, the
// drawing of the frame under the widgets, and what the Lua state's end takes with it.
#include <gmock/gmock.h>

#include <stack>

#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "scripting/LuaButton.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaWidgetFixture.h"
#include "scripting/LuaWindow.h"
#include "ui/Component.h"

using ::testing::HasSubstr;

// Drives script-made windows with simulated input and frames, then checks both what Lua recorded
// and what the engine's window stack holds. Scripts run in the controller's interpreter, and
// Global fetches the C++ wrapper behind a Lua variable so that pointers can be compared with the
// engine's. ShowRecordingWindow has to run before Calls or window is used, since it creates the
// Lua table and the window they read. A derived fixture adds a second interpreter, so that a Lua
// state can end while its windows and widgets are still attached.
class LuaWindowTest : public LuaWidgetTest
{
protected:
    // A window w at (100, 100) of 300 by 200 whose callbacks append their arguments to
    // calls ("name(a,b,...)"), shown.
    void ShowRecordingWindow()
    {
        // Each hook method is looked up by its name and given a closure that remembers that name.
        // The inner parentheses cut the result of select to one value, so only argument i reaches
        // tostring. A tick of 1.5 is stored as "onTick(1.5)".
        Script(R"(
calls = {}
w = Window(100, 100, 300, 200)
for _, hook in ipairs({'onInitialized', 'onExit', 'onTick', 'onDraw', 'onFocus', 'onBlur', 'onTryExit',
                       'onTryOkay', 'onMouseMove', 'onMouseDown', 'onMouseUp', 'onMouseWheel',
                       'onKeyPress', 'onKeyRelease'}) do
    w[hook](w, function(...)
        local texts = {}
        for i = 1, select('#', ...) do texts[i] = tostring((select(i, ...))) end
        calls[#calls + 1] = hook .. '(' .. table.concat(texts, ',') .. ')'
    end)
end
ui.showWindow(w)
)");
        // Borrowed from the wrapper, which the Lua global w keeps from being collected.
        window = Global<LuaWindow>("w")->window;
    }
    // The calls recorded since the last time, forgotten.
    std::string Calls()
    {
        // The text is built before the table is replaced. The callbacks look calls up as a global
        // each time they run, so later events land in the new table.
        Script("taken = table.concat(calls, ' ') calls = {}");
        return Value("taken");
    }

    // Null until ShowRecordingWindow has run; not owned by the fixture.
    ui::Window *window = nullptr;
};

TEST_F(LuaWindowTest, ACentredWindowIsPlacedWhenShown)
{
    // A coordinate of -1 asks for centring, so the position can only be checked after the window
    // is shown.
    Script("w = Window(-1, -1, 200, 100) ui.showWindow(w)");
    EXPECT_EQ(engine.CurrentWindow, Global<LuaWindow>("w")->window);
    EXPECT_EQ(Value("w:position()"),
              std::to_string((WINDOWW - 200) / 2) + ", " + std::to_string((WINDOWH - 100) / 2));
}

TEST_F(LuaWindowTest, EachHookCallsItsCallbackWithTheEventsValues)
{
    // Dt belongs to the shared engine, so the test sets it back to 0 at its end.
    engine.Dt = 1.5f;
    ShowRecordingWindow();
    engine.Tick();
    EXPECT_EQ(Calls(), "onTick(1.5)");
    engine.Draw();
    EXPECT_EQ(Calls(), "onDraw()");
    // The last two values are the movement since the previous position. SetUp left the mouse at
    // (5, 5), which gives 150 - 5 = 145 and 160 - 5 = 155.
    engine.ForwardMouseMove(150, 160);
    engine.ForwardMouseDown(150, 160, 1);
    engine.ForwardMouseUp(151, 161, 3);
    engine.ForwardMouseWheel(152, 162, -1);
    EXPECT_EQ(Calls(), "onMouseMove(150,160,145,155) onMouseDown(150,160,1) onMouseUp(151,161,3) "
                       "onMouseWheel(152,162,-1)");
    // The three flags arrive in the order shift, ctrl, alt. Return (13) is reported as a key press
    // first and as an okay request after it.
    engine.ForwardKeyPress('a', 'A', true, false, true);
    engine.ForwardKeyRelease('a', 'A', false, true, false);
    engine.ForwardKeyPress(13, 13, false, false, false);
    EXPECT_EQ(Calls(), "onKeyPress(97,65,true,false,true) onKeyRelease(97,65,false,true,false) "
                       "onKeyPress(13,13,false,false,false) onTryOkay()");

    // Covered by another window and uncovered again.
    Script("ui.showWindow(Window(10, 10, 50, 50))");
    EXPECT_EQ(Calls(), "onBlur()");
    engine.CloseWindow();
    // Uncovering the window also sends it a move with no distance. The position is that of the
    // last forwarded move, (150, 160), not the later button release or wheel position.
    EXPECT_EQ(Calls(), "onFocus() onMouseMove(150,160,0,0)");

    // Neither showing nor closing initialises or exits it.
    Script("ui.closeWindow(w) ui.showWindow(w)");
    engine.Tick();
    Script("ui.closeWindow(w)");
    EXPECT_EQ(Calls(), "onTick(1.5)");
    engine.Dt = 0;
}

TEST_F(LuaWindowTest, EscapeAndClicksOutsideCloseOnlyWhenTheScriptSaysSo)
{
    ShowRecordingWindow();
    // The recording callbacks close nothing, so Escape, a click left of and above the window, and
    // Return all leave it on top.
    Press(27, 27);
    Click(20, 20);
    Press(13, 13);
    EXPECT_EQ(engine.CurrentWindow, window);
    // Only part of the record is compared, because Press and Click also tick the engine and move
    // the mouse.
    EXPECT_THAT(Calls(), HasSubstr("onKeyPress(27,27,false,false,false) onTryExit()"));

    // The new callback takes the place of the recording one, so the same two requests now close
    // the window.
    Script("w:onTryExit(function() ui.closeWindow(w) end)");
    Click(20, 20);
    EXPECT_EQ(engine.CurrentWindow, GameWindow()) << "a click outside";
    Script("ui.showWindow(w)");
    Press(27, 27);
    EXPECT_EQ(engine.CurrentWindow, GameWindow()) << "Escape";
}

TEST_F(LuaWindowTest, AnErroringCallbackIsLoggedOncePerCall)
{
    Script("w = Window(100, 100, 100, 100) w:onTick(function() error('tick failed') end)"
           "w:onKeyPress(function(key) if key == 120 then error('key failed') end end) ui.showWindow(w)");
    for (int i = 0; i < 3; i++)
        Frame();
    Press('x', 'x');
    // Three ticks come from the frames and the fourth from Press, which ticks before it sends the
    // key.
    EXPECT_EQ(LogCount("tick failed"), 4);
    // Key 120 is 'x', so this callback fails just once.
    EXPECT_EQ(LogCount("key failed"), 1);
    EXPECT_EQ(engine.CurrentWindow, Global<LuaWindow>("w")->window);
}

TEST_F(LuaWindowTest, AWindowIsHeldByTheEngineOnce)
{
    // The stack holds the windows beneath the current one, so sizes are compared with the count
    // before the script windows came.
    const std::size_t below = engine.WindowStack.size();
    Script("a = Window(100, 100, 100, 100) b = Window(300, 300, 100, 100) ui.showWindow(a) ui.showWindow(a)");
    ui::Window *a = Global<LuaWindow>("a")->window;
    ui::Window *b = Global<LuaWindow>("b")->window;
    EXPECT_EQ(engine.CurrentWindow, a);
    // One entry was added, the game window. A second entry would mean that showing a twice had
    // stacked it on itself.
    EXPECT_EQ(engine.WindowStack.size(), below + 1);

    // Shown again from under another window, it comes to the top.
    Script("ui.showWindow(b) ui.showWindow(a)");
    EXPECT_EQ(engine.CurrentWindow, a);
    EXPECT_EQ(engine.WindowStack.size(), below + 2);
    EXPECT_EQ(engine.WindowStack.top(), b);
    Script("ui.closeWindow(b)"); // not current: nothing
    EXPECT_EQ(engine.CurrentWindow, a);
    // The top window goes first, since closing one that is not current does nothing. Closing a
    // makes b current, and b can then be closed.
    Script("ui.closeWindow(a) ui.closeWindow(b)");
    EXPECT_EQ(engine.CurrentWindow, GameWindow());
    EXPECT_EQ(engine.WindowStack.size(), below);
}

TEST_F(LuaWindowTest, WidgetsInAWindowSitAtItsPosition)
{
    Script("calls = {} w = Window(200, 150, 300, 200) b = Button(10, 20, 60, 20, 'In')"
           "b:action(function() calls[#calls + 1] = 'click' end) w:addComponent(b) ui.showWindow(w)");
    // The button spans x 210 to 269 and y 170 to 189 on the screen, so (240, 180) hits its middle.
    Click(200 + 40, 150 + 30);
    EXPECT_EQ(Value("table.concat(calls, ' ')"), "click");
    Script("w:removeComponent(b) calls = {}");
    Click(200 + 40, 150 + 30);
    EXPECT_EQ(Value("#calls"), "0");
    // The wrapper still holds the component after removal, so it can be inspected here.
    EXPECT_EQ(Global<LuaButton>("b")->component->ParentWindow, nullptr);
}

TEST_F(LuaWindowTest, TheFrameAndTheScriptsDrawingLieUnderTheWidgets)
{
    // Particles beneath, so that the cleared margin shows against the game.
    Script("for x = 150, 750, 3 do for y = 60, 440, 3 do sim.partCreate(-1, x, y, elem.DEFAULT_PT_DUST) end "
           "end");
    Frame();
    Script(R"(
w = Window(200, 100, 500, 300)
w:onDraw(function()
    gfx.fillRect(205, 105, 490, 290, 40, 40, 120)
    gfx.drawText(215, 360, 'drawn by onDraw', 255, 200, 0)
end)
w:addComponent(Label(10, 10, 200, 16, 'A label'))
w:addComponent(Button(10, 40, 100, 20, 'A button'))
w:addComponent(Checkbox(10, 70, 100, 16, 'A check box'))
local checked = Checkbox(120, 70, 100, 16, 'Checked') checked:checked(true) w:addComponent(checked)
local textbox = Textbox(10, 100, 200, 18, 'Some text') w:addComponent(textbox)
local slider = Slider(10, 130, 200, 16, 10) slider:value(7) w:addComponent(slider)
w:addComponent(ProgressBar(10, 160, 200, 16, 60, 'Sixty'))
ui.showWindow(w)
)");
    // Each frame runs the game and onDraw again, so the pixels checked are those of the last of 25
    // frames.
    for (int i = 0; i < 25; i++)
        Frame();
    const Pixel *frame = engine.Canvas->GetFrame();
    // Pixels are stored row by row, WINDOWW to a row.
    auto at = [&](int x, int y) { return frame[y * WINDOWW + x]; };
    EXPECT_EQ(at(199, 150), PixRGB(0, 0, 0)) << "cleared margin";
    EXPECT_EQ(at(200, 150), PixRGB(255, 255, 255)) << "frame";
    // The window starts at x 200 and is 500 wide, so its last column is 200 + 500 - 1 = 699.
    EXPECT_EQ(at(699, 150), PixRGB(255, 255, 255)) << "right side of the frame";
    EXPECT_EQ(at(701, 150), PixRGB(0, 0, 0)) << "cleared margin";
    EXPECT_EQ(at(450, 401), PixRGB(0, 0, 0)) << "cleared margin";
    EXPECT_EQ(at(400, 380), PixRGB(40, 40, 120)) << "the script's fill";
    // The button's border (x 210) is drawn over the fill.
    EXPECT_EQ(at(210, 145), PixRGB(200, 200, 200));
    // The picture covers the area that was filled with dust, for looking at by eye; no check
    // depends on it.
    WritePng(FramePart(frame, 150, 60, 600, 380), "script-window.png");
}

// A second interpreter of the same game, closed within the test, with the process-wide
// pointers given back to the controller's own afterwards.
class LuaStateEndTest : public LuaWindowTest
{
protected:
    void SetUp() override
    {
        LuaWindowTest::SetUp();
        // Read before the second interpreter is made, so that TearDown puts back the value
        // belonging to the first.
        savedLegacyTable = legacyTableReference;
        second = new LuaScriptInterface(controller.get(), &Model());
        SetScriptWatchdog(second->luaState, false);
    }
    void TearDown() override
    {
        // Deleting null does nothing, so this also suits tests that called Close. The shared
        // values are restored before the base teardown, which then sees none left by the second
        // interpreter.
        delete second;
        luaInterface = lua;
        legacyTableReference = savedLegacyTable;
        LuaWindowTest::TearDown();
    }
    void Run(const std::string &text)
    {
        // A failed ASSERT leaves only Run; the calling test carries on with its next statement.
        ASSERT_EQ(second->ExecuteCommand(text), 0) << second->GetLastError();
    }
    void Close()
    {
        delete second;
        // Cleared so that TearDown does not delete the interpreter again.
        second = nullptr;
    }

    // Owned by the fixture, and null once Close has run.
    LuaScriptInterface *second = nullptr;
    int savedLegacyTable = 0;
};

TEST_F(LuaStateEndTest, ItsWindowsLeaveTheEngineAndItsWidgetsTheGameWindow)
{
    const std::size_t below = engine.WindowStack.size();
    // ui.addComponent in the second state now puts its widgets on the real game window.
    second->SetWindow(GameWindow());
    Run("g = Button(100, 100, 60, 20) ui.addComponent(g) ui.addComponent(Slider(100, 140, 60, 16))"
        "w = Window(100, 100, 300, 200) w:addComponent(Button(10, 10, 60, 20)) w:addComponent(Label(10, 40, "
        "60, 16))"
        "v = Window(500, 100, 300, 200) v:addComponent(Textbox(10, 10, 60, 16))"
        "ui.showWindow(w) ui.showWindow(v)");
    // Only the button g and the slider count; the other three widgets belong to w and v.
    ASSERT_EQ(ScriptComponentsOnGame(), 2);
    ASSERT_EQ(engine.WindowStack.size(), below + 2);
    Frame();

    Close();
    EXPECT_EQ(engine.CurrentWindow, GameWindow());
    EXPECT_EQ(engine.WindowStack.size(), below);
    EXPECT_EQ(ScriptComponentsOnGame(), 0);
    Frame();
    // The point lies inside the former button g, so a pointer to it left in the game window would
    // be used by this click.
    Click(130, 110);
}

TEST_F(LuaStateEndTest, AWindowDestroyedFirstLeavesTheWidgetsToTheirWrappers)
{
    // Owned by the test, which can therefore destroy it before the Lua state ends.
    auto *gameStandIn = new ui::Window(ui::Point(0, 0), ui::Point(WINDOWW, WINDOWH));
    second->SetWindow(gameStandIn);
    Run("g = Button(100, 100, 60, 20) ui.addComponent(g) w = Window(100, 100, 300, 200) c = Checkbox()"
        "w:addComponent(c)");
    ASSERT_EQ(gameStandIn->GetComponentCount(), 1);
    delete gameStandIn;
    // The interpreter must not keep the address of the deleted window, as the next script calls
    // ui.addComponent.
    second->SetWindow(nullptr);
    // The widgets live on, free of any window, until their state ends.
    Run("ui.addComponent(g) g:text('still here') w:removeComponent(c)");
    EXPECT_EQ(engine.CurrentWindow, GameWindow());
    Close();
}
