// The script widgets' callbacks, driven by real clicks and keys on the game window and
// on script windows: their arguments, errors, clearing and replacing them, and
// callbacks that take their own widget or window away while the toolkit dispatches.
#include <gmock/gmock.h>

#include "scripting/LuaButton.h"
#include "scripting/LuaWidgetFixture.h"
#include "scripting/LuaWindow.h"
#include "ui/Window.h"

using ::testing::HasSubstr;

namespace
{
// calls records each callback's arguments as "name(a,b,...)"; a widget argument shows
// as its global name.
const char *Recorder = R"(
calls = {}
function record(name)
    return function(...)
        local texts = {}
        for i = 1, select('#', ...) do
            local v = (select(i, ...))
            for _, global in ipairs({'b', 'c', 's', 't'}) do
                if rawequal(v, _G[global]) then v = global end
            end
            texts[i] = tostring(v)
        end
        calls[#calls + 1] = name .. '(' .. table.concat(texts, ',') .. ')'
    end
end
)";
} // namespace

class LuaWidgetCallbacksTest : public LuaWidgetTest
{
protected:
    void SetUp() override
    {
        LuaWidgetTest::SetUp();
        Script(Recorder);
    }
    // The calls recorded since the last time, forgotten.
    std::string Calls()
    {
        Script("taken = table.concat(calls, ' ') calls = {}");
        return Value("taken");
    }
};

TEST_F(LuaWidgetCallbacksTest, EachWidgetReportsItsEventWithItsValues)
{
    Script("b = Button(100, 100, 60, 20, 'Hi') b:action(record('click'))"
           "c = Checkbox(100, 140, 60, 16, 'Tick') c:action(record('check'))"
           "s = Slider(100, 180, 100, 16, 10) s:onValueChanged(record('slide'))"
           "t = Textbox(100, 220, 100, 16) t:onTextChanged(record('edit'))"
           "for _, w in ipairs({b, c, s, t}) do ui.addComponent(w) end");
    Click(130, 110);
    Click(104, 148);
    Click(104, 148, 3);
    Click(153, 188); // the middle of the track: 5 of 10
    Click(150, 228);
    Press('h', 'h');
    Press('i', 'i');
    EXPECT_EQ(Calls(), "click(b) check(c,true) check(c,false) slide(s,5) edit(t) edit(t)");
    EXPECT_EQ(Value("t:text()"), "hi");

    // Values set by the script report nothing.
    Script("s:value(2) t:text('set') c:checked(true)");
    EXPECT_EQ(Calls(), "");
}

TEST_F(LuaWidgetCallbacksTest, AnErroringActionIsLoggedAndTheButtonWorksOn)
{
    Script("n = 0 b = Button(100, 100, 60, 20) b:action(function() n = n + 1 error('broken button') end)"
           "ui.addComponent(b)");
    Click(130, 110);
    Click(130, 110);
    EXPECT_EQ(Value("n"), "2");
    EXPECT_EQ(LogCount("broken button"), 2);
    EXPECT_THAT(LogLines().front(), HasSubstr("broken button"));

    Script("b:action(nil)");
    Click(130, 110);
    EXPECT_EQ(Value("n"), "2") << "a cleared action calls nothing";
    EXPECT_EQ(LogCount("broken button"), 2);

    Script("b:action(record('again'))");
    Click(130, 110);
    EXPECT_EQ(Calls(), "again(b)");
}

TEST_F(LuaWidgetCallbacksTest, ReplacedCallbacksLeaveTheRegistry)
{
    const char *registrySize =
        "(function() local n = 0 for _ in pairs(debug.getregistry()) do n = n + 1 end return n end)()";
    Script("b = Button() w = Window()");
    Script("for i = 1, 10 do b:action(function() end) w:onTick(function() end) end");
    const std::string before = Value(registrySize);
    Script("for i = 1, 1000 do b:action(function() end) w:onTick(function() end) b:action(nil) end");
    EXPECT_EQ(Value(registrySize), before);
}

TEST_F(LuaWidgetCallbacksTest, CallbacksMayTakeTheirWidgetAwayDuringTheirEvent)
{
    Script("b = Button(100, 100, 60, 20, 'Bye') b:action(function(self) record('click')(self) "
           "ui.removeComponent(self) end)"
           "s = Slider(100, 180, 100, 16, 10) s:onValueChanged(function(self) ui.removeComponent(self) end)"
           "t = Textbox(100, 220, 100, 16) t:onTextChanged(function(self) ui.removeComponent(self) end)"
           "ui.addComponent(b) ui.addComponent(s) ui.addComponent(t)");
    Click(150, 228);
    Press('x', 'x');
    Click(153, 188);
    Click(130, 110);
    Frame();
    EXPECT_EQ(ScriptComponentsOnGame(), 0);
    EXPECT_EQ(Calls(), "click(b)");
    EXPECT_EQ(Value("t:text()"), "x");

    // Back on the game window they work as before.
    Script("ui.addComponent(b)");
    Frame();
    Click(130, 110);
    EXPECT_EQ(Calls(), "click(b)");

    // The same in a script window, whose own hook still follows.
    Script("w = Window(300, 300, 200, 100) w:onMouseUp(record('up')) ui.removeComponent(b) w:addComponent(b)"
           "b:action(function(self) record('click')(self) w:removeComponent(self) end) ui.showWindow(w)");
    Click(430, 410); // the button keeps its place, now relative to the window
    Frame();
    EXPECT_EQ(Calls(), "click(b) up(430,410,1)");
    EXPECT_EQ(Global<LuaWindow>("w")->window->GetComponentCount(), 0);
}

TEST_F(LuaWidgetCallbacksTest, AButtonMayCloseItsWindowOrShowAnother)
{
    Script("w = Window(100, 100, 200, 100) b = Button(10, 10, 60, 20, 'Close') w:addComponent(b)"
           "b:action(function() ui.closeWindow(w) end)"
           "other = Window(400, 400, 100, 100) o = Button(10, 10, 60, 20, 'Other') other:addComponent(o)"
           "o:action(function() ui.closeWindow(other) ui.showWindow(w) end)"
           "ui.showWindow(w)");
    ui::Window *window = Global<LuaWindow>("w")->window;
    ui::Window *otherWindow = Global<LuaWindow>("other")->window;
    ASSERT_EQ(engine.CurrentWindow, window);
    Frame();
    Click(140, 120);
    EXPECT_EQ(engine.CurrentWindow, GameWindow());
    Frame();

    // One that shows a window from within the window that is closing.
    Script("ui.showWindow(other)");
    Frame();
    Click(440, 420);
    EXPECT_EQ(engine.CurrentWindow, window);
    Frame();
    Click(140, 120);
    EXPECT_EQ(engine.CurrentWindow, GameWindow());
    EXPECT_NE(engine.CurrentWindow, otherWindow);
    Frame();
}
