// The air and gravity grids and the settings of the Lua table `simulation`.
#include <gtest/gtest.h>

#include <string>

#include "screens/game/GameModel.h"
#include "scripting/LuaSimulationFixture.h"
#include "simulation/Air.h"

// Reads and writes the air and gravity grids and the simulation's settings through Lua, checking
// the text read back and, for some of them, the field behind it. Grid functions take cell
// coordinates: two arguments read a cell, three write one, and five fill a rectangle. A single
// cell outside the grid is an error, while a rectangle is clipped. Values stay set from one line
// to the next, so later checks depend on earlier writes.
TEST_F(LuaSimulationTest, GridAccessorsClampAndClip)
{
    Sim().pressure[224][399] = 3.5f;
    ExpectResults({
        {"return sim.pressure(399, 224)", "3.5"},
        {"return sim.pressure(399.4, 223.5)", "3.5"}, // a half to even: 224
        {"sim.pressure(10, 10, 1000) return sim.pressure(10, 10)", "256"},
        {"sim.velocityX(10, 10, -1000) return sim.velocityX(10, 10)", "-256"},
        {"sim.velocityY(10, 10, 1e300) return sim.velocityY(10, 10)", "256"},
        {"sim.ambientHeat(0, 0, -5) return sim.ambientHeat(0, 0)", "0"},
        {"sim.ambientHeat(0, 0, 1e5) return sim.ambientHeat(0, 0)", "9999"},
        {"return select('#', sim.pressure(1, 1, 2))", "0"},
    });

    // Four arguments count as a rectangle without its value, hence the complaint about the fifth.
    // A string is refused even when it reads as a number.
    ExpectErrors({
        {"sim.pressure(400, 0)", "coordinates out of range (400,0)"},
        {"sim.gravMap(0, -1)", "coordinates out of range (0,-1)"},
        {"sim.ambientHeat(0, 225, 1)", "coordinates out of range (0,225)"},
        {"sim.pressure('1', 2)", "bad argument #1 to 'pressure' (number expected, got string)"},
        {"sim.pressure(1, 2, '3')", "bad argument #3 to 'pressure' (number expected, got string)"},
        {"sim.pressure(0, 0, 5, 5)", "bad argument #5 to 'pressure' (number expected, got no value)"},
        {"sim.velocityX(0)", "bad argument #2 to 'velocityX' (number expected, got no value)"},
    });

    auto written = [&](float value) {
        int count = 0;
        for (int y = 0; y < YCELLS; ++y)
            for (int x = 0; x < XCELLS; ++x)
                count += Sim().pressure[y][x] == value;
        return count;
    };
    Eval("sim.pressure(390, 220, 50, 50, 7)");
    EXPECT_EQ(written(7.0f), 10 * 5);
    EXPECT_EQ(Sim().pressure[220][390], 7.0f);
    EXPECT_EQ(Sim().pressure[224][399], 7.0f);
    // A zero or negative size writes nothing, so no 8 may appear, and the largest possible size is
    // cut down to the grid, so every cell becomes 9.
    Eval("sim.pressure(0, 0, 0, 5, 8) sim.pressure(0, 0, -1, -1, 8) sim.pressure(0, 0, 2147483647, 2147483647, 9)");
    EXPECT_EQ(written(8.0f), 0);
    EXPECT_EQ(written(9.0f), XCELLS * YCELLS);

    // gravMap reads one grid and writes another: the new value goes to massMap, unclamped, and the
    // read still gives the 0.5 placed here. Both are flat arrays, row by row, so cell (4, 5) is at
    // 5 * 400 + 4 = 2004.
    Sim().gravityMagnitude[5 * XCELLS + 4] = 0.5f;
    EXPECT_EQ(Eval("sim.gravMap(4, 5, 1e6) return sim.gravMap(4, 5)"), "0.5");
    EXPECT_EQ(Sim().massMap[5 * XCELLS + 4], 1e6f);
}

TEST_F(LuaSimulationTest, SettingsStoreAndRefuse)
{
    // Passing nil stores the default and is not taken as a read: waterEqualization goes back to 0
    // and ambientAirTemp to 295.15. Temperatures are kept as floats, which is why 1000.3 comes
    // back as 1000.299987793.
    ExpectResults({
        {"sim.gspeed(3) return sim.gspeed()", "3"},
        {"sim.framerender(0) return sim.framerender()", "0"},
        {"sim.framerender(2) return sim.framerender()", "2"},
        {"sim.waterEqualisation(1) return sim.waterEqualization()", "1"},
        {"sim.waterEqualization(nil) return sim.waterEqualisation()", "0"},
        {"sim.airMode(9) return sim.airMode()", "9"},
        {"sim.gravityMode(2) return sim.gravityMode()", "2"},
        {"sim.ambientAirTemp(1000.3) return sim.ambientAirTemp()", "1000.299987793"},
        {"sim.ambientAirTemp(nil) return sim.ambientAirTemp()", "295.14999389648"},
        {"sim.edgeMode(1) return sim.edgeMode()", "1"},
        {"sim.gravityGrid(2) return sim.gravityGrid()", "1"},
        {"sim.gravityGrid(0) return sim.gravityGrid()", "0"},
        {"sim.prettyPowders(1) return sim.prettyPowders()", "1"},
        {"return select('#', sim.airMode(0))", "0"},
    });
    EXPECT_EQ(Sim().golSpeed, 3);
    // The last row above set the mode to 0, replacing the 9 stored earlier.
    EXPECT_EQ(Sim().air->airMode, 0);
    EXPECT_EQ(Model().GetEdgeMode(), 1);
    EXPECT_EQ(Sim().prettyPowder, 1);

    ExpectErrors({
        {"sim.gspeed(0)", "GSPEED must be at least 1"},
        {"sim.framerender(-1)", "Can't simulate a negative number of frames"},
        {"sim.gspeed('a')", "bad argument #1 to 'gspeed' (number expected, got string)"},
        {"sim.ambientAirTemp({})", "bad argument #1 to 'ambientAirTemp' (number expected, got table)"},
    });
    // Neither the 0 nor the string may disturb the 3 stored before.
    EXPECT_EQ(Sim().golSpeed, 3);
}
