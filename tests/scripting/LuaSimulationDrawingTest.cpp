// The drawing, tool, decoration and reset functions of the Lua table `simulation`.
#include <gtest/gtest.h>

#include <string>

#include "screens/game/Brush.h"
#include "screens/game/GameModel.h"
#include "screens/game/Tool.h"
#include "scripting/LuaSimulationFixture.h"
#include "simulation/elements/ElementTypes.h"

// Calls the drawing, wall, tool, decoration and reset functions from Lua lines and reads the
// outcome straight from the simulation's grids and particles. The grids come in two scales, both
// indexed row first: pmap has one entry for each pixel, while walls, velocity and pressure have
// one for each cell of 4 by 4 pixels, 400 by 225 cells in all. A pmap entry holds the particle's
// type in its low byte and its index above that. Later steps of a test often build on what earlier
// ones drew, so their order matters.
TEST_F(LuaSimulationTest, DrawingErrorsAndTheBorrowedBrush)
{
    const struct
    {
        const char *line;
        const char *message;
    } errors[] = {
        {"sim.createParts(50, 50, 2, 2, 1, 99)", "Invalid brush id '99'"},
        {"sim.createLine(50, 50, 60, 60, 2, 2, 1, -1)", "Invalid brush id '-1'"},
        {"sim.createWalls(10, 10, 0, 0, 18)", "Unrecognised wall id '18'"},
        {"sim.createWallBox(10, 10, 20, 20, -1)", "Unrecognised wall id '-1'"},
        {"sim.toolBox(0, 0, 10, 10, sim.TOOL_WIND + 1)", "Invalid tool id '" "8" "'"},
        {"sim.toolBrush(0, 0, 5, 5, -1, 99)", "Invalid tool id '-1'"},
        {"sim.toolLine(0, 0, 10, 0, 5, 5, 0, 99)", "Invalid brush id '99'"},
        {"sim.decoBrush(0, 0, 5, 5, 1, 1, 1, 1, 0, 99)", "Invalid brush id '99'"},
        {"sim.clearRect(0, 0, 1)", "bad argument #4 to 'clearRect' (number expected, got no value)"},
        {"sim.createParts(50, 50, 2^30, 2^30)", "Brush radius too large (1073741824, 1073741824)"},
        {"sim.createLine(0, 0, 0, 0, 2^31 - 1, 2^31 - 1)", "Brush radius too large (2147483647, 2147483647)"},
    };
    for (const auto &e : errors)
    {
        // The text in the table is only a placeholder for this row: TOOL_WIND equals the number of
        // tools, so the id named in the message is worked out from that number plus one.
        std::string message = e.message;
        if (std::string(e.line).find("TOOL_WIND + 1") != std::string::npos)
            message = "Invalid tool id '" + std::to_string(Sim().tools.size() + 1) + "'";
        EXPECT_EQ(Error(e.line), message) << e.line;
    }
    // A refused call has to stop before its first pixel; dust drawn by one of the rows above would
    // be counted here.
    EXPECT_EQ(Sim().liveParticleCount + Sim().elementCount[PT_DUST], 0);

    Brush *brush = Model().GetBrushList()[0];
    // createParts draws at a radius of its own, so the brush's radius is noted to check that the
    // call puts it back.
    const ui::Point radius = brush->GetRadius();
    // The call below names no type, so it draws with the left tool, which is set to dust here.
    Model().SetActiveTool(0, Model().GetToolFromIdentifier("DEFAULT_PT_DUST"));
    EXPECT_EQ(Eval("return sim.createParts(100, 100)"), "0");
    EXPECT_GT(Sim().elementCount[PT_DUST], 20); // a radius-5 brush, not the user's
    EXPECT_EQ(brush->GetRadius(), radius);
    // Column 105 is filled and 106 is not, so the brush around column 100 has a radius of exactly
    // 5.
    EXPECT_EQ(Sim().pmap[100][105] & 0xFF, PT_DUST);
    EXPECT_EQ(Sim().pmap[100][106] & 0xFF, 0);
}

TEST_F(LuaSimulationTest, TypesOutsideTheTableDrawNothing)
{
    // 257 is 256 + 1, and 1 is dust, so a type cut down to its low byte would draw dust here. It
    // has to be refused as a whole number.
    Eval("sim.createParts(100, 100, 2, 2, 257) sim.createParts(100, 100, 2, 2, -1) "
         "sim.createLine(0, 0, 50, 50, 1, 1, 1000) sim.createBox(0, 0, 50, 50, -5) "
         "sim.floodParts(10, 10, 1, 300) sim.floodParts(10, 10, -2)");
    EXPECT_EQ(Sim().elementCount[PT_DUST], 0);
    // Far-off ends finish at once and draw the stretch inside.
    Eval("sim.createLine(-2147483648, 10, 2147483647, 10, 0, 0, 1)");
    EXPECT_EQ(Sim().pmap[10][0] & 0xFF, PT_DUST);
    // Column 1599 is the last one, 400 cells of 4 pixels less one, so the line reaches both edges
    // of the field.
    EXPECT_EQ(Sim().pmap[10][1599] & 0xFF, PT_DUST);
    // No state is checked here. The calls just have to come back with ends at or far beyond the
    // limits of a 32-bit integer.
    Eval("sim.createWallLine(-2147483648, -2147483648, 2147483647, 2147483647) "
         "sim.decoLine(-1e300, 0, 1e300, 0) sim.toolLine(-2^31, 3, 2^31, 3, 1, 1, 0)");
}

TEST_F(LuaSimulationTest, WallsAndTools)
{
    EXPECT_EQ(Eval("return sim.floodWalls(10, 10, 4)"), "0");
    EXPECT_EQ(Sim().wallMap[2][2], 0);
    Eval("sim.createWalls(10, 10)");
    // Pixel 10 lies in cell 10 / 4 = 2 on both axes, and 8 is the wall drawn when the call names
    // none.
    EXPECT_EQ(Sim().wallMap[2][2], 8);

    EXPECT_EQ(Eval("return sim.toolBrush(100, 100, 5, 5, sim.TOOL_WIND), sim.toolBox(0, 0, 10, 10, sim.TOOL_WIND)"),
              "0, 0");
    Tool *wind = Model().GetToolFromIdentifier("DEFAULT_UI_WIND");
    ASSERT_NE(wind, nullptr);
    // Drawing the line must leave the tool's own strength as it was, so it is set to a value that
    // can be recognised afterwards.
    wind->SetStrength(0.25f);
    Eval("sim.toolLine(0, 100, 100, 100, 5, 5, sim.TOOL_WIND)");
    EXPECT_EQ(wind->GetStrength(), 0.25f);
    bool moved = false;
    // The line runs along y = 100, which is cell row 100 / 4 = 25, and its first 100 pixels cover
    // columns 0 to 24. One cell with a changed velocity is enough.
    for (int x = 0; x < 25; ++x)
        moved = moved || Sim().velocityX[25][x] != 0.0f;
    EXPECT_TRUE(moved);

    Sim().CreatePart(-1, 200, 200, PT_DUST);
    Eval("sim.toolBrush(200, 200, 2, 2, sim.TOOL_HEAT, 0, 50)");
    EXPECT_GT(Sim().parts[Sim().pmap[200][200] >> 8].temp, Sim().elements[PT_DUST].Temperature);
}

TEST_F(LuaSimulationTest, DecorationColour)
{
    // A colour is one 32-bit number with alpha on top, then red, green and blue. (255, 0, 0)
    // without an alpha gives 0xFFFF0000, or 4294901760. Components are clamped, so (300, -5, 0, 0)
    // gives 0x00FF0000, while a single number keeps its low 32 bits: 2^32 + 0x10 gives 16 and -1
    // gives 4294967295.
    ExpectResults({
        {"sim.decoColor(255, 0, 0) return sim.decoColor()", "4294901760"},
        {"sim.decoColour(300, -5, 0, 0) return sim.decoColour()", "16711680"},
        {"sim.decoColor(0x80112233) return sim.decoColor()", "2148606515"},
        {"sim.decoColor(nil) return sim.decoColor()", "4294901760"},
        {"sim.decoColor(2^32 + 0x10) return sim.decoColor()", "16"},
        {"sim.decoColor(-1) return sim.decoColor()", "4294967295"},
    });
    EXPECT_EQ(Error("sim.decoColor('x')"), "bad argument #1 to 'decoColor' (number expected, got string)");
}

TEST_F(LuaSimulationTest, ClearingAndResets)
{
    Sim().CreatePart(-1, 0, 0, PT_DUST);
    Sim().CreatePart(-1, 1, 0, PT_DUST);
    // Pixels (0, 0) and (1, 0) share this cell. Clearing one pixel takes its particle and the wall
    // of the whole cell, but not the neighbouring particle.
    Sim().wallMap[0][0] = 8;
    Eval("sim.clearRect(0, 0, 1, 1)");
    EXPECT_EQ(Sim().pmap[0][0], 0);
    EXPECT_EQ(Sim().wallMap[0][0], 0);
    EXPECT_EQ(Sim().pmap[0][1] & 0xFF, PT_DUST);
    // This rectangle ends at -2147483648 + 2147483647 = -1, short of the field, so the particle at
    // (1, 0) remains for the next step.
    Eval("sim.clearRect(-2147483648, -2147483648, 2147483647, 2147483647)");

    const int i = Sim().pmap[0][1] >> 8;
    Sim().parts[i].temp = 1000.0f;
    Eval("sim.resetTemp()");
    EXPECT_EQ(Sim().parts[i].temp, Sim().elements[PT_DUST].Temperature);

    // The author info lives in the Client singleton and not in the simulation, yet clearSim has to
    // empty it as well.
    Json::Value authors;
    authors["username"] = "someone";
    Client::Instance().SetAuthorInfo(authors);
    Eval("sim.clearSim()");
    EXPECT_EQ(Sim().liveParticleCount + Sim().elementCount[PT_DUST], 0);
    EXPECT_EQ(Client::Instance().GetAuthorInfo().size(), 0u);

    // Every reset below starts from a grid full of ones, so the zeros counted afterwards are
    // exactly the cells which that call cleared.
    auto fill = [&] {
        for (int y = 0; y < YCELLS; ++y)
            for (int x = 0; x < XCELLS; ++x)
                Sim().pressure[y][x] = 1.0f;
    };
    auto cleared = [&] {
        int count = 0;
        for (int y = 0; y < YCELLS; ++y)
            for (int x = 0; x < XCELLS; ++x)
                count += Sim().pressure[y][x] == 0.0f;
        return count;
    };
    fill();
    Eval("sim.resetPressure()");
    EXPECT_EQ(cleared(), XCELLS * YCELLS);
    fill();
    // With only x given, y is 0 and the size is one cell, whereas no arguments at all clear the
    // whole grid.
    Eval("sim.resetPressure(10)");
    EXPECT_EQ(cleared(), 1);
    EXPECT_EQ(Sim().pressure[0][10], 0.0f);
    fill();
    // Negative coordinates lose their sign, so (-3, -4) clears cell (3, 4).
    Eval("sim.resetPressure(-3, -4)");
    EXPECT_EQ(cleared(), 1);
    EXPECT_EQ(Sim().pressure[4][3], 0.0f);
    fill();
    // The rectangle is clipped to the grid: 400 - 390 = 10 columns and 225 - 220 = 5 rows are left
    // of the 50 by 50.
    Eval("sim.resetPressure(390, 220, 50, 50)");
    EXPECT_EQ(cleared(), 10 * 5);
    EXPECT_EQ(Sim().pressure[224][399], 0.0f);
    fill();
    // -2147483648 has no positive counterpart in 32 bits, so dropping its sign needs care; the
    // call still clears one cell.
    Eval("sim.resetPressure(-2147483648, -2147483648, -2147483648, -2147483648)");
    EXPECT_EQ(cleared(), 1);
}

TEST_F(LuaSimulationTest, BrushIterator)
{
    const std::string count = "local n = 0 for x, y in sim.brush(%s) do n = n + 1 end return n";
    auto pixels = [&](const std::string &arguments) {
        std::string line = count;
        line.replace(line.find("%s"), 2, arguments);
        return Eval(line);
    };
    EXPECT_EQ(Eval("local t = {} for x, y in sim.brush(10, 20, 0, 0, 0) do t[#t + 1] = x .. ':' .. y end "
                   "return table.concat(t, ' ')"),
              "10:20");
    EXPECT_EQ(pixels("-5, -5, 0, 0, 0"), "0");
    // The plus sign has five pixels. Around (0, 0) the left and the upper one fall outside the
    // field and are skipped, which leaves three.
    EXPECT_EQ(pixels("0, 0, 1, 1, 0"), "3"); // the round brush: a plus sign
    Brush *brush = Model().GetBrush();
    const ui::Point radius = brush->GetRadius();
    // The iterator is dropped without a single step, so the brush's radius has to be right as soon
    // as sim.brush returns and not when the loop ends.
    Eval("sim.brush(100, 100, 30, 30, 0)");
    EXPECT_EQ(brush->GetRadius(), radius);
    EXPECT_EQ(Error("sim.brush(0, 0, 1, 1, 99)"), "Invalid brush id '99'");
    EXPECT_EQ(Error("sim.brush(0)"), "bad argument #2 to 'brush' (number expected, got no value)");
}
