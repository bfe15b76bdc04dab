// The setting functions of the legacy table `sbx` on a real game controller: each
// getter and setter, with the objects it changes and the errors it raises.
#include <gtest/gtest.h>

#include <string>

#include "graphics/Renderer.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "scripting/LuaSimulationFixture.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Engine.h"

namespace
{
// Drives the `sbx` setting functions from Lua and checks each effect on the object that owns it:
// the model, the simulation, the renderer, the controller or the engine. Most functions set with
// an argument and read without one, so many lines do both. The engine is a single instance that
// outlives a test, so the fixture copies its frame limit, scale and fullscreen flag when it is
// built and writes them back in TearDown. Within a test, state carries over from one line to the
// next, so the order of the cases matters.
class LegacySettings : public LuaSimulationTest
{
protected:
    void TearDown() override
    {
        // `setfpscap` and `setwindowsize` change these three on the shared engine, and without
        // this the next test would start with them.
        engine.FpsLimit = savedFpsLimit;
        engine.Scale = savedScale;
        engine.Fullscreen = savedFullscreen;
        LuaSimulationTest::TearDown();
    }

    // The reference must stay above the saved copies: members are initialised in the order of
    // declaration, and the copies read through it before the test body runs.
    ui::Engine &engine = ui::Engine::Instance();
    const float savedFpsLimit = engine.FpsLimit;
    const int savedScale = engine.Scale;
    const bool savedFullscreen = engine.Fullscreen;
};

TEST_F(LegacySettings, SwitchesStoreAndReadBack)
{
    // Each line starts from the state the last one left: pause goes 1, 0, 1 and back to 0. `hud`
    // and `ambient_heat` take any of the tried nonzero values as on, but `heat` is on only for 1,
    // so `heat(2)` reads 0. `watertest` flips its switch and returns the new state. The
    // `select('#')` line shows that setters return nothing.
    ExpectResults({
        {"sbx.set_pause(1) return sbx.set_pause()", "1"},
        {"return sbx.toggle_pause(), sbx.set_pause()", "0, 0"},
        {"return sbx.toggle_pause()", "1"},
        {"sbx.set_pause(0) return sbx.set_pause()", "0"},
        {"sbx.hud(0) return sbx.hud()", "0"},
        {"sbx.hud(5) return sbx.hud()", "1"},
        {"sbx.decorations_enable(1) return sbx.decorations_enable()", "1"},
        {"sbx.decorations_enable(0) return sbx.decorations_enable()", "0"},
        {"sbx.ambient_heat(7) return sbx.ambient_heat()", "1"},
        {"sbx.ambient_heat(0) return sbx.ambient_heat()", "0"},
        {"sbx.heat(1) return sbx.heat()", "1"},
        {"sbx.heat(2) return sbx.heat()", "0"},
        {"sbx.heat(1) sbx.heat(0) return sbx.heat()", "0"},
        {"return sbx.watertest(), sbx.watertest()", "1, 0"},
        {"return select('#', sbx.set_pause(0)), select('#', sbx.heat(1))", "0, 0"},
    });
    EXPECT_FALSE(Model().GetPaused());
    // `legacyEnable` is the reverse of `heat`: the batch ended with `heat(1)`, which leaves 0
    // here, and `heat(2)` below gives 1.
    EXPECT_EQ(Sim().legacyEnable, 0);
    Eval("sbx.heat(2)");
    EXPECT_EQ(Sim().legacyEnable, 1);
    EXPECT_EQ(Sim().waterEEnabled, 0);

    Eval("sbx.newtonian_gravity(1)");
    EXPECT_EQ(Eval("return sbx.newtonian_gravity()"), "1");
    EXPECT_NE(Sim().newtonianGravity->enabled, 0);
    Eval("sbx.newtonian_gravity(0)");
    EXPECT_EQ(Eval("return sbx.newtonian_gravity()"), "0");

    // An explicit nil counts as an argument, so `heat(nil)` raises an error instead of reading the
    // setting.
    ExpectErrors({
        {"sbx.set_pause('x')", "bad argument #1 to 'set_pause' (number expected, got string)"},
        {"sbx.heat(nil)", "bad argument #1 to 'heat' (number expected, got nil)"},
    });
}

TEST_F(LegacySettings, MenusAndDisplayModes)
{
    // `num_menus(false)` also counts hidden menus, while no argument means the same as true.
    // Hiding menu 3 thus lowers the second count by 1 and the first by 0. The last line shows the
    // menu again.
    ExpectResults({
        {"sbx.active_menu(3) return sbx.active_menu()", "3"},
        {"return sbx.menu_enabled(3)", "true"},
        {"local all, before = sbx.num_menus(false), sbx.num_menus() sbx.menu_enabled(3, false) "
         "return sbx.menu_enabled(3), before - sbx.num_menus(), all - sbx.num_menus(false)",
         "false, 1, 0"},
        {"return sbx.num_menus() == sbx.num_menus(true)", "true"},
        {"local before = sbx.num_menus() sbx.menu_enabled(3, true) return sbx.num_menus() - before", "1"},
    });
    EXPECT_EQ(Model().GetActiveMenu(), 3);
    // Menus need a real boolean, so the number 1 is refused. 2^31 - 1 is tried because adding one
    // to it would overflow an int.
    ExpectErrors({
        {"sbx.menu_enabled(16)", "Invalid menu"},
        {"sbx.menu_enabled(-1)", "Invalid menu"},
        {"sbx.menu_enabled(3, 1)", "bad argument #2 to 'menu_enabled' (boolean expected, got number)"},
        {"sbx.active_menu(16)", "Invalid menu"},
        {"sbx.num_menus(1)", "bad argument #1 to 'num_menus' (boolean expected, got number)"},
        {"sbx.display_mode(11)", "Invalid display mode"},
        {"sbx.display_mode(-2)", "Invalid display mode"},
        {"sbx.display_mode(2^31 - 1)", "Invalid display mode"},
    });

    Renderer &renderer = *Model().GetRenderer();
    struct Case
    {
        const char *line;
        int preset;
    };
    // The preset is the mode plus one, wrapping at the end: 9 gives 10, -1 gives 0, and 10 wraps
    // round to 0. Without an argument preset 4 is chosen.
    for (const Case &c : {Case{"sbx.display_mode(10)", 0}, Case{"sbx.display_mode(-1)", 0},
                          Case{"sbx.display_mode(9)", 10}, Case{"sbx.display_mode()", 4}})
    {
        Eval(c.line);
        EXPECT_EQ(Model().GetInfoTip(), renderer.renderPresets[c.preset].Name) << c.line;
        EXPECT_EQ(renderer.GetRenderModes(), renderer.renderPresets[c.preset].RenderModes) << c.line;
    }
}

TEST_F(LegacySettings, EngineSettingsAndTheDebugMask)
{
    ExpectResults({
        {"sbx.setfpscap(2) return sbx.setfpscap()", "2"},
        {"sbx.setfpscap(75) return sbx.setfpscap()", "75"},
    });
    EXPECT_EQ(engine.FpsLimit, 75.0f);
    ExpectErrors({
        {"sbx.setfpscap(1)", "fps cap too small"},
        {"sbx.setfpscap(-2^31)", "fps cap too small"},
    });
    // The refused caps left the limit at the last accepted value.
    EXPECT_EQ(engine.FpsLimit, 75.0f);

    Eval("sbx.setwindowsize(2, 1)");
    EXPECT_EQ(engine.Scale, 2);
    EXPECT_TRUE(engine.Fullscreen);
    // Values out of range fall back without an error: scale 3 becomes 1, and a fullscreen argument
    // of 2 means off.
    Eval("sbx.setwindowsize(3, 2)");
    EXPECT_EQ(engine.Scale, 1);
    EXPECT_FALSE(engine.Fullscreen);

    Eval("sbx.setdebug(0x9)");
    EXPECT_EQ(controller->debugFlags, 0x9u);
    // Without an argument this clears the mask, unlike the getters above, which would only read
    // it.
    Eval("sbx.setdebug()");
    EXPECT_EQ(controller->debugFlags, 0u);

    // In Lua `'ignored' and 7` evaluates to 7, so the second argument is a valid number.
    Eval("sbx.setfire(2, 'ignored' and 7)");
    Eval("sbx.setfire()");
    ExpectErrors({{"sbx.setfire('x')", "bad argument #1 to 'setfire' (number expected, got string)"},
                  {"sbx.setfire(1, {})", "bad argument #2 to 'setfire' (number expected, got table)"}});
}

TEST_F(LegacySettings, SetConsoleShowsAndHidesTheConsole)
{
    EXPECT_EQ(Eval("return sbx.set_console()"), "0");
    Eval("sbx.set_console(1)");
    // The console is a window of its own, so its being open shows as the current window differing
    // from the game view.
    EXPECT_NE(engine.CurrentWindow, controller->GetView());
    EXPECT_EQ(Eval("return sbx.set_console()"), "1");
    Eval("sbx.set_console(0)");
    EXPECT_EQ(engine.CurrentWindow, controller->GetView());
    EXPECT_EQ(Eval("return sbx.set_console()"), "0");
}

TEST_F(LegacySettings, ResetSparkTurnsSparksBack)
{
    const int metal = Sim().CreatePart(-1, 50, 50, PT_METL);
    ASSERT_GE(metal, 0);
    // `ctype` is set before the change so that the spark has a material to return to.
    Sim().parts[metal].ctype = PT_METL;
    Sim().ChangePartType(metal, 50, 50, PT_SPRK);
    // Without this stop, the last check could pass on a particle that had not become a spark at
    // all.
    ASSERT_EQ(Sim().parts[metal].type, PT_SPRK);
    Eval("sbx.reset_spark()");
    EXPECT_EQ(Sim().parts[metal].type, PT_METL);
}
} // namespace
