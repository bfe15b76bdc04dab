// The particle, grid and map functions of the legacy table `sbx` on a real game
// controller: console lines with their results, their errors and their effects.
#include <gtest/gtest.h>

#include <string>

#include "scripting/LuaSimulationFixture.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Places particles straight through the simulation, so that a test of one console function does
// not rest on another one working.
class LegacyParticles : public LuaSimulationTest
{
protected:
    // The index of a new particle of the type at the pixel; fails the test without one.
    int Create(int x, int y, int type)
    {
        const int index = Sim().CreatePart(-1, x, y, type);
        // ASSERT_GE cannot be used in a function that returns a value, so after a failure the
        // negative index still goes back to the caller.
        EXPECT_GE(index, 0) << x << "," << y;
        return index;
    }
};

TEST_F(LegacyParticles, CreateTakesMagnitudesAndElementsByNumberOrName)
{
    // The result arrives as text; if the line gave an error message instead, stoi would throw and
    // end the test here. The signs are dropped, so the particle lands at 5, 7.
    const int index = std::stoi(Eval("return sbx.create(-5, -7, 'dust')"));
    // Stops the test on a failed creation, as the index is used on the parts array next.
    ASSERT_GE(index, 0);
    EXPECT_EQ(Sim().parts[index].type, PT_DUST);
    EXPECT_EQ(int(Sim().parts[index].x), 5);
    EXPECT_EQ(int(Sim().parts[index].y), 7);
    EXPECT_EQ(Eval("return sbx.create(-5, 7)"), "-1"); // the place is taken

    // Without a third argument the element is dust. Names match in either case, 'dust' above and
    // 'SAND' below.
    const int dust = std::stoi(Eval("return sbx.create(10, 10)"));
    EXPECT_EQ(Sim().parts[dust].type, PT_DUST);
    const int water = std::stoi(Eval("return sbx.create(12, 10, 2)"));
    EXPECT_EQ(Sim().parts[water].type, PT_WATR);
    const int sand = std::stoi(Eval("return sbx.create(14, 10, 'SAND')"));
    EXPECT_EQ(Sim().parts[sand].type, PT_SAND);

    // The sign is dropped before the range check, so -900 is reported as 900. A string that reads
    // as a number, such as '-1', is treated as an element number and not as a name.
    ExpectErrors({
        {"sbx.create(10, 10, 300)", "Unrecognised element number '300'"},
        {"sbx.create(10, 10, '-1')", "Unrecognised element number '-1'"},
        {"sbx.create(10, 10, 'nothing')", "Unrecognised element 'nothing'"},
        {"sbx.create(1600, 0)", "Coordinates out of range (1600,0)"},
        {"sbx.create(0, -900)", "Coordinates out of range (0,900)"},
        // The int minimum has a magnitude only in 64 bits.
        {"sbx.create(-2^31, 5)", "Coordinates out of range (2147483648,5)"},
        {"sbx.create(5, 2^31)", "Coordinates out of range (5,2147483648)"},
        {"sbx.create('x')", "bad argument #1 to 'create' (number expected, got string)"},
        {"sbx.create(1, 1, {})", "bad argument #3 to 'create' (string expected, got table)"},
    });
}

TEST_F(LegacyParticles, DeleteKillsByIndexOrRemovesAtAPixel)
{
    struct Case
    {
        const char *line;
        int x, y;
    };
    // Three ways to name an index: alone, with -1 as the second argument, and negated. With any
    // other second argument the pair is read as a pixel, as the next loop shows.
    for (const Case &c : {Case{"sbx.delete(%d)", 50, 50}, Case{"sbx.delete(%d, -1)", 52, 50},
                          Case{"sbx.delete(-%d)", 54, 50}})
    {
        const int index = Create(c.x, c.y, PT_DUST);
        char line[64];
        std::snprintf(line, sizeof line, c.line, index);
        Eval(line);
        EXPECT_EQ(Sim().parts[index].type, 0) << line;
    }
    // All three lines mean the pixel 5, 3, since signs are dropped. The map is indexed by row
    // first, hence pmap[3][5], and it must be emptied together with the slot.
    for (const char *line : {"sbx.delete(5, 3)", "sbx.delete(5, -3)", "sbx.delete(-5, 3)"})
    {
        const int index = Create(5, 3, PT_DUST);
        Eval(line);
        EXPECT_EQ(Sim().parts[index].type, 0) << line;
        EXPECT_EQ(Sim().pmap[3][5], 0) << line;
    }
    // A bystander that the refused deletions and the one on a free slot must leave alone.
    const int kept = Create(60, 60, PT_DUST);
    // Both readings have their limits: a single number must be a particle slot, a pair must lie
    // within 1600 by 900. The magnitude of -2^31 does not fit an int, yet it must be refused and
    // not wrap to a valid index.
    ExpectErrors({
        {"sbx.delete(1500000)", "Invalid coordinates or particle ID"},
        {"sbx.delete(1600, 3)", "Invalid coordinates or particle ID"},
        {"sbx.delete(5, 900)", "Invalid coordinates or particle ID"},
        {"sbx.delete(-2^31)", "Invalid coordinates or particle ID"},
        {"sbx.delete(2147483648)", "Invalid coordinates or particle ID"},
        {"sbx.delete(5, -2^31)", "Invalid coordinates or particle ID"},
        {"sbx.delete({})", "bad argument #1 to 'delete' (number expected, got table)"},
    });
    // The last slot: there is one for each pixel of the area, and 1600 * 900 - 1 is 1439999.
    Eval("sbx.delete(1439999)"); // a free slot stays as it is
    EXPECT_EQ(Sim().parts[kept].type, PT_DUST);
}

TEST_F(LegacyParticles, SetPropertyInEveryFormWithAndWithoutAFilter)
{
    // dust1 and water lie within the 100 by 100 rectangle used below, dust2 and far outside it, so
    // each form can be seen both to reach and to spare a particle.
    const int dust1 = Create(20, 20, PT_DUST), dust2 = Create(200, 100, PT_DUST);
    const int water = Create(22, 20, PT_WATR), far = Create(1500, 800, PT_WATR);

    // A string in third place is an element filter; with no third argument, as in the life line
    // below, every particle is set.
    Eval("sbx.set_property('temp', 1000, 'dust')");
    EXPECT_EQ(Sim().parts[dust1].temp, 1000.0f);
    EXPECT_EQ(Sim().parts[dust2].temp, 1000.0f);
    EXPECT_NE(Sim().parts[water].temp, 1000.0f);

    Eval("sbx.set_property('life', 7)");
    for (int i : {dust1, dust2, water, far})
        EXPECT_EQ(Sim().parts[i].life, 7);

    // The minus sign ends up in the text of the line, so this passes a negative index and its
    // magnitude is used.
    Eval("sbx.set_property('tmp', 3, " + std::to_string(-water) + ")");
    EXPECT_EQ(Sim().parts[water].tmp, 3);
    Eval("sbx.set_property('tmp', 4, " + std::to_string(water) + ", 'dust')"); // filtered out
    EXPECT_EQ(Sim().parts[water].tmp, 3);

    Eval("sbx.set_property('tmp2', 9, 22, 20)");
    EXPECT_EQ(Sim().parts[water].tmp2, 9);
    Eval("sbx.set_property('tmp2', 10, 22, 20, 'dust')"); // the pixel holds no dust
    EXPECT_EQ(Sim().parts[water].tmp2, 9);
    Eval("sbx.set_property('tmp2', 11, 23, 20)"); // an empty pixel
    // Four numbers are x, y, width and height. dust2 at column 200 is outside and keeps its 0.
    Eval("sbx.set_property('tmp2', 12, 0, 0, 100, 100)");
    EXPECT_EQ(Sim().parts[dust1].tmp2, 12);
    EXPECT_EQ(Sim().parts[water].tmp2, 12);
    EXPECT_EQ(Sim().parts[dust2].tmp2, 0);
    Eval("sbx.set_property('ctype', 5, 0, 0, 1600, 900, 'watr')");
    EXPECT_EQ(Sim().parts[water].ctype, 5);
    EXPECT_EQ(Sim().parts[far].ctype, 5);
    EXPECT_EQ(Sim().parts[dust1].ctype, 0);
    // The signs of the corner are dropped, giving 1400, 700, which takes in far at 1500, 800.
    // Corner plus size passes the int range, so the cut must not rely on a 32-bit sum.
    Eval("sbx.set_property('vx', 2.5, -1400, -700, 2^31 - 1, 2^31 - 1)"); // cut at the area's edge
    EXPECT_EQ(Sim().parts[far].vx, 2.5f);
    EXPECT_EQ(Sim().parts[dust2].vx, 0.0f);

    // The type changes come after the checks that filter by 'dust', since neither dust particle is
    // dust any longer afterwards.
    Eval("sbx.set_property('type', 'watr', " + std::to_string(dust1) + ")");
    EXPECT_EQ(Sim().parts[dust1].type, PT_WATR);
    Eval("sbx.set_property('type', 44, 200, 100)");
    EXPECT_EQ(Sim().parts[dust2].type, PT_SAND);
    // An element name is accepted as the value of any property shown here and turns into its
    // number, so temp becomes 44.
    Eval("sbx.set_property('temp', 'sand', " + std::to_string(water) + ")"); // the element's number
    EXPECT_EQ(Sim().parts[water].temp, float(PT_SAND));
    // In a free slot, life links to the next free one; writing there would break the chain that
    // new particles are taken from.
    const int freeLife = Sim().parts[1439999].life; // the free chain's link
    Eval("sbx.set_property('life', 1, 1439999)");   // a free slot is left alone
    EXPECT_EQ(Sim().parts[1439999].life, freeLife);

    // One number is taken as an index, two as a pixel, and a third starts a rectangle. That is why
    // 'dust' after a lone width is refused: a height is expected in that place.
    ExpectErrors({
        {"sbx.set_property('life', 10, 1700, 10)", "Coordinates out of range (1700,10)"},
        {"sbx.set_property('life', 10, 1600, 0, 5, 5)", "Coordinates out of range (1600,0)"},
        {"sbx.set_property('flags', 1)", "Invalid property 'flags'"},
        {"sbx.set_property()", "Invalid property ''"},
        {"sbx.set_property('type', 999)", "Unrecognised element number '999'"},
        {"sbx.set_property('type', 'nothing', 5)", "Unrecognised element 'nothing'"},
        {"sbx.set_property('life', 1, 'nothing')", "Unrecognised element 'nothing'"},
        {"sbx.set_property('life', 1, 1440000)", "Invalid particle ID '1440000'"},
        {"sbx.set_property('life', 1, -2^31)", "Invalid particle ID '2147483648'"},
        {"sbx.set_property('life', 1, 5, -2^31)", "Coordinates out of range (5,2147483648)"},
        {"sbx.set_property('life', 1, 0, 0, 5, 'dust')", "bad argument #6 to 'set_property' (number expected, got string)"},
        {"sbx.set_property('life', nil)", "bad argument #2 to 'set_property' (string expected, got nil)"},
    });
}

TEST_F(LegacyParticles, GetPropertyByIndexOrPixel)
{
    const int dust = Create(30, 30, PT_DUST);
    // Written directly, so that reading is checked apart from set_property. 301.5 has an exact
    // float value and therefore prints back unchanged.
    Sim().parts[dust].life = 17;
    Sim().parts[dust].temp = 301.5f;
    const std::string i = std::to_string(dust);
    // The c_str() pointers into temporary strings stay valid because the temporaries live until
    // the whole call ends. Asking an empty pixel or a free slot for its type gives 0, while other
    // properties are errors there.
    ExpectResults({
        {"return sbx.get_property('type', 10, 10)", "0"},
        {"return sbx.get_property('type', 1439999)", "0"},
        {("return sbx.get_property('life', " + i + ")").c_str(), "17"},
        {"return sbx.get_property('temp', 30, 30)", "301.5"},
        {("return sbx.get_property('id', " + i + ")").c_str(), i.c_str()},
        {"return sbx.get_property('id', 30, 30)", i.c_str()},
        {"return sbx.get_property('type', 30, 30)", "1"},
    });
    // Signs are not dropped here: -5 is an invalid index, though set_property takes a negative one
    // by its magnitude.
    ExpectErrors({
        {"sbx.get_property('life', 10, 10)", "Particle does not exist"},
        {"sbx.get_property('id', 10, 10)", "Particle does not exist"},
        {("sbx.get_property('flags', " + i + ")").c_str(), "Invalid property"},
        {"sbx.get_property('life', 1440000)", "Invalid particle ID '1440000'"},
        {"sbx.get_property('life', -5)", "Invalid particle ID '-5'"},
        {"sbx.get_property('life', 1600, 5)", "Coordinates out of range (1600,5)"},
        {"sbx.get_property('life', 5, 900)", "Coordinates out of range (5,900)"},
        {"sbx.get_property('life', 5, -2)", "Coordinates out of range (5,-2)"},
    });
}

TEST_F(LegacyParticles, CountAndIndexIteration)
{
    // On an empty simulation the walk ends at once, and the current index is -1 both before the
    // first step and after the last.
    ExpectResults({
        {"sbx.start_getPartIndex() return sbx.getPartIndex()", "-1"},
        {"return sbx.next_getPartIndex()", "false"},
        {"return sbx.getPartIndex()", "-1"},
    });
    // The walk goes by slot, so the expected text relies on the particle created first having the
    // lower index. The final -1 shows that the end of the walk resets the position.
    const int first = Create(40, 40, PT_DUST), second = Create(44, 40, PT_DUST);
    ExpectResults({
        {"sbx.start_getPartIndex() local seen = {} while sbx.next_getPartIndex() do "
         "seen[#seen + 1] = sbx.getPartIndex() end return table.concat(seen, ' '), sbx.getPartIndex()",
         (std::to_string(first) + " " + std::to_string(second) + ", -1").c_str()},
    });
    EXPECT_EQ(Eval("return sbx.get_numOfParts()"), std::to_string(Sim().liveParticleCount));
}

TEST_F(LegacyParticles, GridsFollowTheCellRectangleRule)
{
    // Counts the cells that hold exactly the value. Exact float comparison works because the
    // values used are whole numbers stored as they are or set to a limit.
    auto cells = [&](float (*grid)[XCELLS], float value) {
        int count = 0;
        for (int y = 0; y < YCELLS; ++y)
            for (int x = 0; x < XCELLS; ++x)
                count += grid[y][x] == value;
        return count;
    };
    // Pressure is limited to 256 either way, so 1000 arrives as 256 in all 400 by 225 cells.
    // Without arguments the call below sets the whole grid to 0.
    Eval("sbx.set_pressure(0, 0, 400, 225, 1000)");
    EXPECT_EQ(cells(Sim().pressure, 256.0f), XCELLS * YCELLS);
    Eval("sbx.set_pressure()");
    EXPECT_EQ(cells(Sim().pressure, 0.0f), XCELLS * YCELLS);
    // The corner becomes 10, 0 and the size 5 by 5, so columns 10 to 14 and rows 0 to 4 change, 25
    // cells.
    Eval("sbx.set_pressure(-10, 0, 5, 5, 3)");
    EXPECT_EQ(cells(Sim().pressure, 3.0f), 25);
    EXPECT_EQ(Sim().pressure[0][10], 3.0f);
    EXPECT_EQ(Sim().pressure[4][14], 3.0f);
    EXPECT_EQ(Sim().pressure[0][15], 0.0f);
    // From 398, 223 only columns 398 and 399 and rows 223 and 224 remain, which makes 4 cells.
    Eval("sbx.set_pressure(398, 223, -2^31, -2^31, -1000)"); // sizes cut at the grid's end
    EXPECT_EQ(cells(Sim().pressure, -256.0f), 4);
    // A width of 0 covers no cell; it is not taken as a request for the default size.
    Eval("sbx.set_pressure(5, 5, 0, 9, 7)");
    EXPECT_EQ(cells(Sim().pressure, 7.0f), 0);

    Sim().velocityX[3][3] = 5.0f;
    Sim().velocityY[3][3] = 5.0f;
    Eval("sbx.reset_velocity(3, 3, 1, 1)");
    EXPECT_EQ(Sim().velocityX[3][3], 0.0f);
    EXPECT_EQ(Sim().velocityY[3][3], 0.0f);

    // The map may be absent, and then there is nothing to check. It is one flat array, so column 2
    // of row 1 is at 1 * XCELLS + 2, and it has the same limit of 256.
    if (Sim().massMap)
    {
        Eval("sbx.set_gravity(2, 1, 1, 1, 300)");
        EXPECT_EQ(Sim().massMap[1 * XCELLS + 2], 256.0f);
    }
    if (Sim().gravityX)
    {
        Sim().gravityX[0] = Sim().gravityY[0] = Sim().gravityMagnitude[0] = 1.0f;
        Eval("sbx.reset_gravity_field(0, 0, 1, 1)");
        EXPECT_EQ(Sim().gravityX[0] + Sim().gravityY[0] + Sim().gravityMagnitude[0], 0.0f);
    }
    ExpectErrors({{"sbx.set_pressure('a')", "bad argument #1 to 'set_pressure' (number expected, got string)"}});
}

TEST_F(LegacyParticles, WallAndElectricityMaps)
{
    // Writing moves a position beyond the map to its last cell, 399, 224, and does not fail. The
    // map is indexed row first.
    Eval("sbx.set_wallmap(500, 300, 8)");
    EXPECT_EQ(Sim().wallMap[224][399], 8);
    // Five arguments are x, y, width, height and wall: columns 10 to 12 and rows 10 and 11, so row
    // 12 stays empty.
    Eval("sbx.set_wallmap(10, 10, 3, 2, 5)");
    EXPECT_EQ(Sim().wallMap[11][12], 5);
    EXPECT_EQ(Sim().wallMap[12][12], 0);
    Eval("sbx.set_wallmap(20, 20, 3, 2)"); // four arguments: one cell
    EXPECT_EQ(Sim().wallMap[20][20], 2);
    EXPECT_EQ(Sim().wallMap[20][21], 0);
    // Reading drops signs as well, so this finds the wall set at the last cell.
    ExpectResults({
        {"return sbx.get_wallmap(-399, -224)", "8"},
        {"return sbx.get_wallmap(12, 11)", "5"},
    });
    Eval("sbx.set_wallmap(0, 0, 400, 225, 0)");
    EXPECT_EQ(Eval("return sbx.get_wallmap(399, 224)"), "0");

    // The value is kept in one byte: 300 becomes 300 - 256, or 44, and -1 reads back as 255.
    Eval("sbx.set_elecmap(7, 8, 300)");
    EXPECT_EQ(Sim().electricityMap[8][7], 44);
    Eval("sbx.set_elecmap(0, 0, 2, 2, -1)");
    EXPECT_EQ(Eval("return sbx.get_elecmap(1, 1)"), "255");

    // Reading refuses a position outside the map, unlike writing, which moves it to the edge.
    ExpectErrors({
        {"sbx.set_wallmap(10, 10, 18)", "Unrecognised wall number 18"},
        {"sbx.set_wallmap(10, 10, -1)", "Unrecognised wall number -1"},
        {"sbx.get_wallmap(400, 0)", "Out of range"},
        {"sbx.get_wallmap(0, 225)", "Out of range"},
        {"sbx.get_wallmap(-2^31, 0)", "Out of range"},
        {"sbx.get_elecmap(0, -2^31)", "Out of range"},
    });
}
} // namespace
