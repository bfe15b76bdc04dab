// Every function of the Lua table `simulation` called with wrong and extreme
// arguments: each returns or raises a Lua error, and the frames after still run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "scripting/LuaSimulationFixture.h"

TEST_F(LuaSimulationTest, SweepOfWrongAndExtremeArguments)
{
    Eval("sim.createBox(0, 0, 60, 60, 1) sim.signs.new('sign', 5, 5)");
    // loadSave opens the online preview screen, which is no place for a sweep, and a
    // stamp of the whole area takes seconds to compress: saveStamp has its own cases.
    std::istringstream names(Eval("local t = {} for name, f in pairs(sim) do if type(f) == 'function' and "
                                  "name ~= 'loadSave' and name ~= 'saveStamp' then t[#t + 1] = name end end table.sort(t) "
                                  "return table.concat(t, ' ')"));
    int functions = 0;
    for (std::string name; names >> name; ++functions)
    {
        // One console line per function: each line has the watchdog's time to itself.
        const std::string sweep = "local values = {'nil', '{}', '\"x\"', '0/0', '1e300', '-2^31', '2^31 - 1', "
                                  "'-1', '1/0'} "
                                  "for _, text in ipairs(values) do "
                                  "  local v = loadstring('return ' .. text)() "
                                  "  for count = 1, 7 do "
                                  "    local args = {} for k = 1, count do args[k] = v end "
                                  "    local ok, r = pcall(sim." +
                                  name +
                                  ", unpack(args, 1, count)) "
                                  "    if ok and type(r) == 'function' then for k = 1, 5 do pcall(r) end end "
                                  "  end "
                                  "end return true";
        EXPECT_EQ(Eval(sweep), "true") << name;
    }
    EXPECT_EQ(functions, 56); // 58 entries without loadSave and saveStamp
    EXPECT_EQ(Eval("return type(sim.saveStamp(2^31 - 1, 2^31 - 1, 2^31 - 1, 2^31 - 1, 0))"), "string");
    EXPECT_EQ(Error("sim.saveStamp('x')"), "bad argument #1 to 'saveStamp' (number expected, got string)");
    Eval("for k = 1, 16 do for _, key in ipairs({'text', 'x', 'y', 'justification', 'width', 'displayText', "
         "'other'}) do pcall(function() return sim.signs[k][key] end) pcall(function() sim.signs[k][key] = 1e300 "
         "end) pcall(function() sim.signs[k][key] = {} end) end end");
    Sim().paused = false;
    for (int frame = 0; frame < 2; ++frame)
    {
        ui::Engine::Instance().Tick();
        ui::Engine::Instance().Draw();
    }
}
