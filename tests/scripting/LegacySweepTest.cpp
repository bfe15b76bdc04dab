// Every function and proxy of the legacy table `sbx` called with wrong and extreme
// arguments: each returns or raises a Lua error, and the frames after still run.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"
#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaSimulationFixture.h"
#include "simulation/NewtonianGravity.h"
#include "ui/Engine.h"

namespace
{
// Calls the `sbx` functions and proxies with unsuitable and extreme values, and asks only that
// control comes back to the test and that the game can still run frames. Each call is wrapped in
// `pcall`, so a Lua error is an accepted outcome and the line still ends by returning true. The
// values are kept as Lua source texts and loaded one by one, because a real nil inside a table
// would end `ipairs` early. Such calls can leave many settings changed, so TearDown restores the
// engine, the script host and the gravity thread before the base fixture ends.
class LegacySweep : public LuaSimulationTest
{
protected:
    void TearDown() override
    {
        engine.FpsLimit = savedFpsLimit;
        engine.Scale = savedScale;
        engine.Fullscreen = savedFullscreen;
        ScriptServerHost = savedHost;
        // The sweep reaches `newtonian_gravity`, which may leave gravity on, so its thread is
        // stopped before the base class takes the game down.
        Sim().newtonianGravity->StopThread();
        LuaSimulationTest::TearDown();
    }

    ui::Engine &engine = ui::Engine::Instance();
    const float savedFpsLimit = engine.FpsLimit;
    const int savedScale = engine.Scale;
    const bool savedFullscreen = engine.Fullscreen;
    // Copied at construction, because the download case replaces the global host.
    const std::string savedHost = ScriptServerHost;
};

// The Lua list of the values each argument takes in turn.
const char *const SweepValues = "{'nil', '{}', '\"x\"', '\"dust\"', '\"type\"', '\"temp\"', '0/0', '1e300', "
                                "'-1e300', '-2^31', '2^31 - 1', '2^31', '-1', '1/0', '1439999', '1440000', '5'}";

TEST_F(LegacySweep, EveryFunctionTakesWrongAndExtremeArguments)
{
    // Gives the functions that work on particles something to act on.
    Eval("sim.createBox(0, 0, 60, 60, 1) sim.createBox(100, 100, 120, 120, 31)");
    // The dialogues block, screenshots and downloads have their own cases below, and the
    // log's output would become the line's result.
    const std::set<std::string> apart = {"input",      "confirm",   "throw_error", "message_box",
                                         "screenshot", "getscript", "log"};
    // The names come from the table itself, so a newly added function is swept without being
    // listed here. Sorting fixes the order, which `pairs` leaves open.
    std::istringstream names(Eval("local t = {} for name, f in pairs(sbx) do if type(f) == 'function' then "
                                  "t[#t + 1] = name end end table.sort(t) return table.concat(t, ' ')"));
    int functions = 0;
    for (std::string name; names >> name; ++functions)
    {
        // `continue` still runs the loop's increment, so the functions set apart are counted as
        // well.
        if (apart.count(name))
            continue;
        // All arguments alike, and then a usable first argument before them.
        for (const char *first : {"", "'temp', ", "'type', ", "5, "})
        {
            // Each value is passed one to seven times over, which makes 17 x 7 = 119 calls for
            // each prefix. `unpack` is given its bounds explicitly because a table filled with
            // nils has length 0, and without them the nil cases would pass no arguments.
            const std::string sweep = std::string("local values = ") + SweepValues +
                                      " for _, text in ipairs(values) do "
                                      "  local v = loadstring('return ' .. text)() "
                                      "  for count = 1, 7 do "
                                      "    local args = {} for k = 1, count do args[k] = v end "
                                      "    pcall(sbx." + name + ", " + first + "unpack(args, 1, count)) "
                                      "  end "
                                      "end return true";
            EXPECT_EQ(Eval(sweep), "true") << name << " " << first;
        }
    }
    // A change in the number of functions fails here, a reminder to decide whether the new one can
    // be swept or belongs in `apart`.
    EXPECT_EQ(functions, 65);
    // The sweep may have left the console open, and the frames below should run on the game view.
    Eval("sbx.set_console(0)");

    // The sweep also calls the pause functions, and a paused simulation would hide damage that
    // only shows when particles are updated.
    Sim().paused = false;
    for (int frame = 0; frame < 2; ++frame)
    {
        ui::Engine::Instance().Tick();
        ui::Engine::Instance().Draw();
    }
}

TEST_F(LegacySweep, ProxiesTakeWrongAndExtremeKeysAndValues)
{
    Eval("sim.createBox(0, 0, 20, 20, 1)");
    // Each access has its own `pcall`, so a refusal in one proxy does not skip the others. Inside
    // one, the read after a write runs only if the write was accepted. Slot 1439999 is the last
    // valid index, and `sbx.parts[v]` tries the values as indexes too.
    const std::string sweep =
        std::string("local values = ") + SweepValues +
        " local keys = {'type', 'life', 'ctype', 'x', 'y', 'vx', 'temp', 'tmp', 'dcolour', 'id', 'nothing', 1, '', "
        "'name', 'description', 'color', 'weight', 'hconduct', 'state', 'properties', 'menusection', "
        "'presHighValue', 'tempLowType'} "
        "for _, text in ipairs(values) do "
        "  local v = loadstring('return ' .. text)() "
        "  pcall(function() return sbx.parts[v] end) "
        "  for _, key in ipairs(keys) do "
        "    pcall(function() local p = sbx.parts[0] p[key] = v return p[key] end) "
        "    pcall(function() local p = sbx.parts[1439999] p[key] = v return p[key] end) "
        "    pcall(function() local p = sbx.parts[v] return p[key] end) "
        "    pcall(function() sbx.el.dust[key] = v return sbx.el.dust[key] end) "
        "    pcall(function() sbx.el[''][key] = v return sbx.el[''][key] end) "
        "    pcall(function() sbx.eltransition.watr[key] = v return sbx.eltransition.watr[key] end) "
        "  end "
        "  pcall(function() sbx.parts[v] = v end) "
        "end return true";
    EXPECT_EQ(Eval(sweep), "true");
    // The sweep wrote extreme values into the dust and water records. The defaults are loaded
    // first and the move table is then built from them, before a frame uses either.
    Eval("elements.loadDefault()");
    Sim().InitMoveTable();
    Sim().paused = false;
    ui::Engine::Instance().Tick();
    ui::Engine::Instance().Draw();
}

TEST_F(LegacySweep, ScreenshotsAndDownloadsTakeWrongArguments)
{
    // Without the reset, the number in the first file name would depend on screenshots taken
    // earlier.
    ResetLegacyScreenshotCounter();
    // Out-of-range numbers are accepted here, while the wrong types below raise errors. The second
    // line compares only the ending, so it does not depend on the running number.
    ExpectResults({
        {"return sbx.screenshot(-2^31, 1e300)", "screenshot_000000.png"},
        {"return sbx.screenshot(0/0, -2^31):sub(-4)", ".png"},
    });
    ExpectErrors({
        {"sbx.screenshot({})", "bad argument #1 to 'screenshot' (number expected, got table)"},
        {"sbx.screenshot(1, 'x')", "bad argument #2 to 'screenshot' (number expected, got string)"},
    });

    HttpInit(nullptr);
    // The host is pointed at the local machine, so the sweep does not turn to the real script
    // server; TearDown puts the saved one back.
    ScriptServerHost = "127.0.0.1:1";
    // Each value is tried as the first and third arguments together and then alone as the second,
    // so a refusal of the first argument cannot keep the second from being tested.
    const std::string sweep = std::string("local values = ") + SweepValues +
                              " for _, text in ipairs(values) do "
                              "  local v = loadstring('return ' .. text)() "
                              "  pcall(sbx.getscript, v, 'x.lua', v, 0) "
                              "  pcall(sbx.getscript, 5, v, 1, 0) "
                              "end return true";
    EXPECT_EQ(Eval(sweep), "true");
}
} // namespace
