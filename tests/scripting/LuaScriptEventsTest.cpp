// Frames, keys and mice reach the handlers scripts registered, and the handlers'
// answers decide whether the game sees the event.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "screens/game/GameModel.h"
#include "scripting/LuaControllerFixture.h"
#include "scripting/LuaScriptInterface.h"
#include "ui/Engine.h"
#include "simulation/Simulation.h"

class LuaScriptEventsTest : public LuaControllerTest
{
protected:
    // The events as the game view hands them to the controller.
    bool MouseDown(int x, int y, unsigned button) { return controller->MouseDown(x, y, button); }
    bool MouseUp(int x, int y, unsigned button, signed char kind) { return controller->MouseUp(x, y, button, kind); }
    bool MouseMove(int x, int y) { return controller->MouseMove(x, y, 0, 0); }
    bool MouseWheel(int x, int y, int d) { return controller->MouseWheel(x, y, d); }
    bool MouseTick() { return controller->MouseTick(); }
    bool KeyPress(int key, unsigned short character, bool ctrl = false)
    {
        return controller->KeyPress(key, character, false, ctrl, false);
    }
    bool KeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt)
    {
        return controller->KeyRelease(key, character, shift, ctrl, alt);
    }
    void Tick() { controller->Tick(); }

    // Every call of the recording handlers since the last Calls, then forgets them.
    std::string Calls()
    {
        Script("taken = table.concat(calls, ' ') calls = {}");
        return Value("taken");
    }
    // Registers, in the list the function names, a handler recording its arguments as
    // name(a,b,...) in calls (a control byte c as ^c) and answering with the given Lua
    // expression.
    void Record(const std::string &registerFunction, const std::string &name, const std::string &answer = "nil")
    {
        Script("calls = calls or {} " + registerFunction + "(function(...) "
               "local texts = {} for i = 1, select('#', ...) do local v = (select(i, ...)) "
               "if type(v) == 'string' and #v == 1 and v:byte() < 32 then v = '^' .. v:byte() end "
               "texts[i] = tostring(v) end "
               "calls[#calls + 1] = '" + name + "(' .. table.concat(texts, ',') .. ')' return " + answer + " end)");
    }
};

TEST_F(LuaScriptEventsTest, AKeyHandlerConsumesWithFalseAndPassesWithNil)
{
    EXPECT_TRUE(KeyPress('a', 'a')) << "no handler";
    Script("answer = nil");
    Record("sbx.register_keypress", "k", "answer");
    EXPECT_TRUE(KeyPress('a', 'a'));
    Script("answer = false");
    EXPECT_FALSE(KeyPress('b', 'B'));
    Script("answer = true");
    EXPECT_TRUE(KeyRelease('c', 'x', true, true, true));
    EXPECT_TRUE(KeyRelease(300, 'x', false, false, false));
    EXPECT_EQ(Calls(), "k(a,97,0,1) k(B,98,0,1) k(c,99,321,2) k(^0,300,0,2)");
}

TEST_F(LuaScriptEventsTest, WithShortcutsOffEveryKeyIsConsumed)
{
    EXPECT_EQ(Value("sbx.set_shortcuts()"), "1");
    Script("sbx.set_shortcuts(0)");
    EXPECT_EQ(Value("sbx.set_shortcuts()"), "0");
    EXPECT_FALSE(KeyPress('a', 'a'));
    EXPECT_FALSE(KeyRelease('a', 'a', false, false, false));
    Record("sbx.register_keyevent", "k", "true");
    EXPECT_FALSE(KeyPress('a', 'a')) << "a handler's true does not bring the keys back";
    EXPECT_EQ(Calls(), "k(a,97,0,1)");
    Script("sbx.set_shortcuts(1)");
    EXPECT_TRUE(KeyPress('a', 'a'));
    // Mice are not affected.
    EXPECT_TRUE(MouseWheel(1, 1, 1));
}

TEST_F(LuaScriptEventsTest, WithCtrlHeldTheKeyCodeStandsInForAnUnprintableCharacter)
{
    Record("sbx.register_keypress", "k");
    SDL_SetModState(KMOD_LCTRL);
    KeyPress('c', 3, true);  // ctrl+c: the character is a control code
    KeyPress('2', '@', true); // a printable character stays
    KeyPress(276, 0, true);   // no key code of one byte: the character's low byte
    SDL_SetModState(KMOD_RSHIFT);
    KeyPress('c', 3);         // no ctrl: the character as it is
    EXPECT_EQ(Calls(), "k(c,99,64,1) k(@,50,64,1) k(^0,276,64,1) k(^3,99,2,1)");
}

TEST_F(LuaScriptEventsTest, MouseEventCodesAndButtons)
{
    Record("sbx.register_mouseclick", "m");
    EXPECT_TRUE(MouseMove(5, 6));
    EXPECT_TRUE(MouseUp(5, 6, 1, 0)) << "a release without a press reaches no handler";
    EXPECT_EQ(Calls(), "");

    MouseDown(10, 20, 1);
    MouseTick();
    MouseMove(11, 21);
    MouseTick();
    MouseWheel(400, 500, -1); // carries the held button, moves nothing
    MouseTick();
    MouseUp(12, 22, 1, 0);
    MouseTick(); // nothing held: no event
    EXPECT_EQ(Calls(), "m(10,20,1,1,0) m(10,20,1,3,0) m(11,21,1,3,0) m(400,500,1,0,-1) m(11,21,1,3,0) "
                       "m(12,22,1,2,0)");

    MouseDown(30, 40, 3);
    MouseUp(31, 41, 0, 2); // crossed the zoom window's border: still held, by no button
    MouseTick();
    MouseUp(32, 42, 0, 1); // focus lost: the position stays
    MouseTick();
    MouseDown(50, 60, 2);
    MouseWheel(1, 2, 1);
    MouseUp(50, 60, 2, 0);
    MouseWheel(1, 2, 1);
    EXPECT_EQ(Calls(), "m(30,40,4,1,0) m(31,41,0,5,0) m(31,41,0,3,0) m(32,42,0,4,0) "
                       "m(50,60,2,1,0) m(1,2,2,0,1) m(50,60,2,2,0) m(1,2,0,0,1)");
}

TEST_F(LuaScriptEventsTest, AFalseMouseHandlerStopsTheLaterOnesAndConsumes)
{
    Script("answer = nil");
    Record("sbx.register_mouseevent", "first", "answer");
    Record("sbx.register_mouseevent", "second");
    EXPECT_TRUE(MouseDown(1, 2, 1));
    EXPECT_EQ(Calls(), "first(1,2,1,1,0) second(1,2,1,1,0)");
    Script("answer = false");
    EXPECT_FALSE(MouseUp(1, 2, 1, 0));
    EXPECT_EQ(Calls(), "first(1,2,1,2,0)");
    Script("answer = 0"); // any value but nil and false lets the event through
    EXPECT_TRUE(MouseWheel(1, 2, 1));
    EXPECT_EQ(Calls(), "first(1,2,0,0,1) second(1,2,0,0,1)");
}

TEST_F(LuaScriptEventsTest, HandlersAddedOrRemovedDuringADispatch)
{
    // The first handler takes itself out and adds a third: the list is read afresh
    // after every call, so the third runs at once and the second, moved into the
    // first's place, waits for the next frame.
    Script("calls = {} "
           "function first() calls[#calls + 1] = 'first' sbx.unregister_step(first) sbx.register_step(third) end "
           "function second() calls[#calls + 1] = 'second' end "
           "function third() calls[#calls + 1] = 'third' end "
           "sbx.register_step(first) sbx.register_step(second)");
    Tick();
    EXPECT_EQ(Calls(), "first third");
    Tick();
    EXPECT_EQ(Calls(), "second third");
    Script("sbx.unregister_step(second) sbx.unregister_step(third) sbx.register_step(second) "
           "sbx.register_step(second) sbx.unregister_step(42)");
    Tick();
    EXPECT_EQ(Calls(), "second second");
    Script("sbx.unregister_step(second)");
    Tick();
    EXPECT_EQ(Calls(), "");
}

TEST_F(LuaScriptEventsTest, AFailingHandlerIsLoggedAndStaysRegistered)
{
    Script("calls = {} sbx.register_step(function() error('broken') end) "
           "sbx.register_step(function() calls[#calls + 1] = 'after' end)");
    testing::internal::CaptureStdout();
    Tick();
    Tick();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "console:1: broken\nconsole:1: broken\n");
    EXPECT_EQ(Model().GetLog(), (std::deque<std::string>{"console:1: broken", "console:1: broken"}));
    EXPECT_EQ(Calls(), "after after");
}

TEST_F(LuaScriptEventsTest, TheFrameTellsTheScriptsTheParticleCountAndTheMouse)
{
    MouseMove(123, 456);
    Model().GetSimulation()->liveParticleCount = 17;
    Script("seen = {} sbx.register_step(function() "
           "seen = {sbx.mousex, sbx.mousey, type(simulation) == 'table' and simulation.NUM_PARTS or simulation} end)");
    Tick();
    EXPECT_EQ(Value("seen[1], seen[2], seen[3]"), "123, 456, 17");
    // A simulation global that is no table is left alone.
    Script("simulation = 5");
    Tick();
    EXPECT_EQ(Value("seen[3]"), "5");
}

TEST_F(LuaScriptEventsTest, ThroughTheEngineAHeldButtonIsReportedOnceAFrameAndAConsumedPressPaintsNothing)
{
    ui::Engine &engine = ui::Engine::Instance();
    Record("sbx.register_mouseclick", "m");
    Script("frames = 0 sbx.register_step(function() frames = frames + 1 end)");
    engine.ForwardMouseMove(200, 300);
    engine.ForwardMouseDown(200, 300, 1);
    for (int frame = 0; frame < 2; frame++)
    {
        engine.Tick();
        engine.Draw();
    }
    engine.ForwardMouseUp(200, 300, 1);
    EXPECT_EQ(Calls(), "m(200,300,1,1,0) m(200,300,1,3,0) m(200,300,1,3,0) m(200,300,1,2,0)");
    EXPECT_EQ(Value("frames"), "2");
    const int painted = Model().GetSimulation()->liveParticleCount;
    EXPECT_GT(painted, 0) << "a press the scripts let through paints";

    Script("sbx.register_mouseclick(function(x, y, button, event) if event == 1 then return false end end)");
    engine.ForwardMouseDown(600, 300, 1);
    engine.Tick();
    engine.Draw();
    engine.ForwardMouseUp(600, 300, 1);
    EXPECT_EQ(Model().GetSimulation()->liveParticleCount, painted) << "a consumed press paints nothing";
}
