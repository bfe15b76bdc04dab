// The particle functions of the Lua table `simulation`.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scripting/LuaSimulationFixture.h"
#include "simulation/elements/ElementTypes.h"

// Each console line returns several values at once, and the expected text is those values joined
// with ", ". The numbers are pinned as literals, so a renumbered constant fails here even when the
// C++ side stays consistent with itself.
TEST_F(LuaSimulationTest, ConstantsAndFieldIds)
{
    EXPECT_EQ(Eval("return sim == simulation, sim.XRES, sim.YRES, sim.PT_NUM, sim.NUM_PARTS"), "true, 1600, 900, 256, 0");
    EXPECT_EQ(Eval("return sim.R_TEMP, sim.MAX_TEMP, sim.MIN_TEMP"), "22, 9999, 0");
    // TOOL_WIND is compared with the size of the tool list instead of a literal: it is the first
    // number after the simulation's own tools, so the expected value moves when a tool is added.
    EXPECT_EQ(Eval("return sim.TOOL_HEAT, sim.TOOL_COOL, sim.TOOL_AIR, sim.TOOL_VAC, sim.TOOL_PGRV, sim.TOOL_NGRV, "
                   "sim.TOOL_MIX, sim.TOOL_WIND"),
              "0, 1, 2, 3, 4, 5, 6, " + std::to_string(Sim().tools.size()));
    EXPECT_EQ(Eval("return sim.DECO_DRAW, sim.DECO_CLEAR, sim.DECO_ADD, sim.DECO_SUBTRACT, sim.DECO_MULTIPLY, "
                   "sim.DECO_DIVIDE, sim.DECO_SMUDGE"),
              "0, 1, 2, 3, 4, 5, 6");
    // The ids run without a gap from 0 to 13, which is why 14 serves as the first invalid id in
    // the partProperty cases. A name that is not in the table reads as nil.
    EXPECT_EQ(Eval("return sim.FIELD_TYPE, sim.FIELD_LIFE, sim.FIELD_CTYPE, sim.FIELD_X, sim.FIELD_Y, sim.FIELD_VX, "
                   "sim.FIELD_VY, sim.FIELD_TEMP, sim.FIELD_FLAGS, sim.FIELD_TMP, sim.FIELD_TMP2, sim.FIELD_DCOLOUR, "
                   "sim.FIELD_PAVG0, sim.FIELD_PAVG1, sim.FIELD_TYPE0"),
              "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, nil");
    // Lua compares functions by identity, so both spellings must hold the same function, not two
    // that behave alike.
    EXPECT_EQ(Eval("return sim.partNeighbours == sim.partNeighbors, sim.neighbours == sim.neighbors"), "true, true");
}

TEST_F(LuaSimulationTest, PartCreateVariantsAndIndices)
{
    ExpectResults({
        {"return sim.partCreate(7, 10, 10, 1)", "-1"},       // a free slot
        {"return sim.partCreate(-4, 10, 10, 1)", "-1"},      // below the creation modes
        {"return sim.partCreate(1440000, 10, 10, 1)", "-1"}, // beyond the store
        {"return sim.partCreate(-1, 1600, 10, 1)", "-1"},    // outside the area
    });
    // None of the four refused calls may have counted a particle, neither in the total nor under
    // dust.
    EXPECT_EQ(Sim().liveParticleCount + Sim().elementCount[PT_DUST], 0);

    // Plain reads: 'x' counts as 0.
    const int dust = std::stoi(Eval("return sim.partCreate(-1, 'x', 10, 1)"));
    // ASSERT rather than EXPECT, because the result subscripts parts next and a -1 would read
    // before the array.
    ASSERT_GE(dust, 0);
    EXPECT_EQ(Sim().parts[dust].type, PT_DUST);
    EXPECT_EQ(Sim().parts[dust].x, 0.0f);
    const int water = std::stoi(Eval("return sim.partCreate(-1, 20, 20, " + std::to_string(PT_WATR) + ")"));
    ASSERT_GE(water, 0);
    EXPECT_EQ(Sim().parts[water].type, PT_WATR);
    // The bits above the low eight carry the variant; the element is the low eight.
    const int variant = std::stoi(Eval("return sim.partCreate(-1, 30, 30, 0x100 + " + std::to_string(PT_DUST) + ")"));
    ASSERT_GE(variant, 0);
    // 0x100 + 1 is 0x101: the low eight bits give 1, dust, and the 1 above them is the variant.
    EXPECT_EQ(Sim().parts[variant].type, PT_DUST);
    // -1 is type 255 with no variant: whatever 255 is, nothing out of range happens.
    Eval("return sim.partCreate(-1, 40, 40, -1)");
    // A live index converts that particle.
    EXPECT_EQ(Eval("return sim.partCreate(" + std::to_string(water) + ", 20, 20, " + std::to_string(PT_METL) + ")"),
              std::to_string(water));
    // The call returned the index it was given, so the water particle became metal in its own slot
    // and no second one was made.
    EXPECT_EQ(Sim().parts[water].type, PT_METL);
}

TEST_F(LuaSimulationTest, PartPropertyReadsWritesAndErrors)
{
    // i is a Lua global on purpose: each Eval is a console line of its own, and a local would be
    // gone by the next one.
    Eval("i = sim.partCreate(-1, 50, 60, " + std::to_string(PT_DUST) + ")");
    // The rows run in order on one particle. Integer fields round to the nearest, ties to even:
    // 2.5 gives 2 and 3.5 gives 4. Larger values keep their low 32 bits, read as signed:
    // 0xFF102030 is 4279246896, less 2^32 is -15720400, and 2^32 + 5 leaves 5. 1e300 does not fit
    // a float and becomes inf. A write returns no values; in the last row it shows as nil only
    // because Lua pads a call that is not last in a list. For the empty slot 99 a read returns
    // nothing, but a write returns one nil.
    ExpectResults({
        {"return sim.partProperty(i, 'type'), sim.partProperty(i, sim.FIELD_TYPE)", "1, 1"},
        {"return sim.partProperty(i, 'x'), sim.partProperty(i, 'y')", "50, 60"},
        {"sim.partProperty(i, 'temp', 300.5) return sim.partProperty(i, 'temp')", "300.5"},
        {"sim.partProperty(i, 'life', 2.5) return sim.partProperty(i, 'life')", "2"},
        {"sim.partProperty(i, 'life', 3.5) return sim.partProperty(i, 'life')", "4"},
        {"sim.partProperty(i, 'dcolour', 0xFF102030) return sim.partProperty(i, 'dcolour')", "-15720400"},
        {"sim.partProperty(i, 'tmp', 2^32 + 5) return sim.partProperty(i, 'tmp')", "5"},
        {"sim.partProperty(i, 'vx', 1e300) return sim.partProperty(i, 'vx')", "inf"},
        {"return select('#', sim.partProperty(i, 'ctype', 7))", "0"},
        {"return select('#', sim.partProperty(99, 'temp', 300))", "1"},
        {"return sim.partProperty(99, 'temp', 300)", "nil"},
        {"return select('#', sim.partProperty(99, 'temp'))", "0"},
        {"return select('#', sim.partProperty(99, {}))", "0"}, // the field is not examined
        {"return sim.partProperty(i, 'type', 2), sim.partProperty(i, 'type')", "nil, 2"},
    });

    // A string is looked up as a name and never turned into an id, so '3' is an unknown field
    // although 3 is a valid id. Names must match whole and in case. Element ids are accepted from
    // 0 to 255, so 256 and -1 are the nearest refused values.
    ExpectErrors({
        {"sim.partProperty(i, 'TYPE')", "Unknown field (TYPE)"},
        {"sim.partProperty(i, 'typ')", "Unknown field (typ)"},
        {"sim.partProperty(i, 14)", "Invalid field ID (14)"},
        {"sim.partProperty(i, -1)", "Invalid field ID (-1)"},
        {"sim.partProperty(i, '3')", "Unknown field (3)"},
        {"sim.partProperty(i, {})", "Field ID must be an name (string) or identifier (integer)"},
        {"sim.partProperty(i, nil)", "Field ID must be an name (string) or identifier (integer)"},
        {"sim.partProperty(i, 'type', 256)", "Invalid element ID (256)"},
        {"sim.partProperty(i, 'type', -1)", "Invalid element ID (-1)"},
        {"sim.partProperty('a', 'type')", "bad argument #1 to 'partProperty' (number expected, got string)"},
    });
    // The type is still the water written by the last row of results, so the refused writes of 256
    // and -1 changed nothing.
    EXPECT_EQ(Eval("return sim.partProperty(i, 'type')"), std::to_string(PT_WATR));
}

TEST_F(LuaSimulationTest, PartPositionIdKillAndMaps)
{
    Eval("i = sim.partCreate(-1, 5, 6, " + std::to_string(PT_DUST) + ")");
    // One coordinate alone is not a move: the call reads the position and ignores the 10. For an
    // empty slot a read gives two nils and a write gives no values. Map coordinates round to the
    // nearest, so (5.4, 5.5) looks up (5, 6), and 1598.5 becomes 1598, which is inside and empty.
    // elementCount without an argument counts element 0.
    ExpectResults({
        {"return sim.partPosition(i)", "5, 6"},
        {"return sim.partPosition(i, 10)", "5, 6"},
        {"return sim.partPosition(99)", "nil, nil"},
        {"return select('#', sim.partPosition(99, 1, 2))", "0"},
        {"return sim.partID(5, 6) == i, sim.partID(6, 6), sim.partID(1600, 0)", "true, nil, nil"},
        {"return sim.pmap(5, 6) == i, select('#', sim.pmap(6, 6)), select('#', sim.photons(5, 6))", "true, 0, 0"},
        {"return sim.pmap(5.4, 5.5) == i", "true"},
        {"return select('#', sim.pmap(1598.5, 0))", "0"},
        {"return sim.elementCount(" "1" "), sim.elementCount()", "1, 0"},
        {"sim.partPosition(i, 7.25, 8) return sim.partPosition(i)", "7.25, 8"},
        {"return sim.pmap(5, 6) == i", "true"}, // the move does not touch the maps
    });

    // The range is checked after rounding: 1599.5 becomes 1600, the first column outside, and the
    // message shows the rounded number. pmap and photons raise here, where partID returns nil for
    // the same column.
    ExpectErrors({
        {"sim.pmap(1600, 0)", "coordinates out of range (1600,0)"},
        {"sim.pmap(1599.5, 0)", "coordinates out of range (1600,0)"},
        {"sim.photons(0, -1)", "coordinates out of range (0,-1)"},
        {"sim.pmap(0)", "bad argument #2 to 'pmap' (number expected, got no value)"},
        {"sim.elementCount(256)", "Invalid element ID (256)"},
        {"sim.elementCount(-1)", "Invalid element ID (-1)"},
        {"sim.can_move(256, 0)", "Invalid element ID (256)"},
        {"sim.can_move(0, 300)", "Invalid element ID (300)"},
    });

    // The particle goes back to the cell whose map entry still names it, so position and map agree
    // before the kill by coordinates.
    Eval("sim.partPosition(i, 5, 6)");
    // Two arguments kill by coordinates, one kills by index. The empty text means that
    // partProperty returned no values, as it does for a slot without a particle.
    EXPECT_EQ(Eval("sim.partKill(5, 6) return sim.partProperty(i, 'type')"), "");
    // Indices on both sides of the store are ignored without an error. The count of 0 covers both
    // dust particles, the one at (5, 6) and the one at (9, 9).
    EXPECT_EQ(Eval("j = sim.partCreate(-1, 9, 9, 1) sim.partKill(j) sim.partKill(-5) sim.partKill(1440000) "
                   "return sim.elementCount(1)"),
              "0");
}

TEST_F(LuaSimulationTest, PartChangeTypeAndCanMove)
{
    const int i = std::stoi(Eval("return sim.partCreate(-1, 5, 6, " + std::to_string(PT_DUST) + ")"));
    ASSERT_GE(i, 0);
    // Only the first call may have an effect: 300 is no element, and slot 77 holds no particle
    // that could change.
    Eval("sim.partChangeType(" + std::to_string(i) + ", " + std::to_string(PT_METL) + ") sim.partChangeType(" +
         std::to_string(i) + ", 300) sim.partChangeType(77, 1)");
    EXPECT_EQ(Sim().parts[i].type, PT_METL);
    EXPECT_EQ(Sim().parts[77].type, 0);

    // The table is read through signed char because the Lua getter reports the entry as signed.
    const int before = static_cast<signed char>(Sim().can_move[PT_DUST][PT_WATR]);
    EXPECT_EQ(Eval("return sim.can_move(1, 2)"), std::to_string(before));
    // The write in the first expression runs before the read in the second. It returns nothing,
    // and the stored 255 comes back as -1, the same byte read as signed.
    EXPECT_EQ(Eval("return select('#', sim.can_move(1, 2, 255)), sim.can_move(1, 2)"), "0, -1");
    EXPECT_EQ(Sim().can_move[PT_DUST][PT_WATR], 255);
    // Only the low eight bits are stored: 258 is 256 + 2, so 2 remains.
    EXPECT_EQ(Eval("sim.can_move(1, 2, 258) return sim.can_move(1, 2)"), "2");
}

TEST_F(LuaSimulationTest, PartsIterator)
{
    // Slots set directly: the iterator reads only the types.
    for (int i : {0, 2, 5})
        Sim().parts[i].type = PT_DUST;
    // The indices are joined in the order of the visits and not sorted, so the text also checks
    // that slots come in ascending order.
    const std::string loop = "local t = {} for i in sim.parts() do t[#t + 1] = i end return table.concat(t, ',')";
    EXPECT_EQ(Eval(loop), "0,2,5");
    // The last slot of the store is visited last, and then the loop ends.
    Sim().parts[NPART - 1].type = PT_DUST;
    // The store has one slot per cell, 1600 * 900 = 1440000, so its last index is 1439999.
    EXPECT_EQ(Eval(loop), "0,2,5,1439999");
    // Four calls use up the four live slots. The fifth returns no values at all, which a for loop
    // takes as its end.
    EXPECT_EQ(Eval("local f = sim.parts() f() f() f() f() return select('#', f())"), "0");
    // These particles were made by writing the type alone, past CreatePart and its counts, so they
    // are taken away in the same way.
    for (int i : {0, 2, 5, NPART - 1})
        Sim().parts[i].type = 0;
}

TEST_F(LuaSimulationTest, NeighbourIteratorsAtCornersAndAroundABlock)
{
    // A full 3 by 3 block at (10..12, 20..22) and particles at the corners.
    for (int y = 20; y <= 22; ++y)
        for (int x = 10; x <= 12; ++x)
            ASSERT_GE(Sim().CreatePart(-1, x, y, PT_METL), 0);
    // The first element names the pair type; the bare braces after it take their type from there.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 2}, {3, 3}, {1599, 899}, {1598, 897}})
        ASSERT_GE(Sim().CreatePart(-1, x, y, PT_METL), 0);

    // The text lists the particles as they are visited, so the expected strings fix the order too:
    // row by row, with x running fastest.
    const std::string collect = "local t = {} for i, x, y in sim.neighbours(%s) do t[#t + 1] = x .. ':' .. y end "
                                "return table.concat(t, ' ')";
    auto neighbours = [&](const std::string &arguments) {
        std::string line = collect;
        line.replace(line.find("%s"), 2, arguments);
        return Eval(line);
    };
    // Without radii the search finds (0, 2) but not (3, 3), and the particle at the centre is not
    // listed.
    EXPECT_EQ(neighbours("0, 0"), "1:0 0:2");
    EXPECT_EQ(neighbours("1599, 899, 5, 5"), "1598:897");
    // With radius 1 in both directions the block's other eight are found and the centre (11, 21)
    // is skipped. A y radius of 0 then leaves only the centre's own row.
    EXPECT_EQ(neighbours("11, 21, 1, 1"), "10:20 11:20 12:20 10:21 12:21 10:22 11:22 12:22");
    EXPECT_EQ(neighbours("11, 21, 1, 0"), "10:21 12:21");
    // Far-off centres and huge radii finish at once and find what lies in the area.
    EXPECT_EQ(neighbours("-2147483648, -2147483648, 1, 1"), "");
    EXPECT_EQ(neighbours("0, 0, 2147483647, 1"), "1:0");
    // 800 + 2147483647 does not fit an int, so the bounds must be limited without that sum
    // overflowing. The centre cell is empty, so all 15 particles appear: nine of the block and six
    // near the corners.
    EXPECT_EQ(neighbours("800, 450, 2147483647, 2147483647"),
              "0:0 1:0 0:2 3:3 10:20 11:20 12:20 10:21 11:21 12:21 10:22 11:22 12:22 1598:897 1599:899");
    EXPECT_EQ(neighbours("5, 5, -1, -1"), "");

    // The returned table starts at index 0, unlike usual Lua tables, so the loop reads 0 to 9 and
    // shows nil past the end.
    const std::string table = "local t = sim.partNeighbours(%s) local k = {} for i = 0, 9 do k[#k + 1] = "
                              "tostring(t[i]) end return table.concat(k, ',')";
    auto partNeighbours = [&](const std::string &arguments) {
        std::string line = table;
        line.replace(line.find("%s"), 2, arguments);
        return Eval(line);
    };
    // A map entry holds the particle index above its low eight bits, and the map is indexed by y
    // first.
    const auto id = [&](int x, int y) { return std::to_string(Sim().pmap[y][x] >> 8); };
    // The order is column by column, with y running fastest, where the iterator above goes row by
    // row.
    EXPECT_EQ(partNeighbours("11, 21, 1"), id(10, 20) + "," + id(10, 21) + "," + id(10, 22) + "," + id(11, 20) +
                                               "," + id(11, 22) + "," + id(12, 20) + "," + id(12, 21) + "," +
                                               id(12, 22) + ",nil,nil");
    // The fourth argument keeps only one element type; the block is metal, so asking for dust
    // finds nothing.
    EXPECT_EQ(partNeighbours("11, 21, 1, " + std::to_string(PT_DUST)), "nil,nil,nil,nil,nil,nil,nil,nil,nil,nil");
    // Fourteen particles lie in reach, but only the first ten are compared, so the list stops at
    // (12, 20).
    EXPECT_EQ(partNeighbours("0, 0, 2147483647"), id(0, 2) + "," + id(1, 0) + "," + id(3, 3) + "," + id(10, 20) +
                                                      "," + id(10, 21) + "," + id(10, 22) + "," + id(11, 20) + "," +
                                                      id(11, 21) + "," + id(11, 22) + "," + id(12, 20));
    // The largest radius from this centre ends at -2147483648 + 2147483647 = -1, one column short
    // of the area.
    EXPECT_EQ(partNeighbours("-2147483648, 0, 2147483647"), "nil,nil,nil,nil,nil,nil,nil,nil,nil,nil");
}

// Scripts may write anything into a particle's fields: the frames that follow must
// step and draw without undefined behaviour.
TEST_F(LuaSimulationTest, ExtremeFieldWritesThenFrames)
{
    const char *fields[] = {"ctype", "life", "tmp", "tmp2", "x", "y", "vx", "vy", "temp"};
    // Integers stay within +-2^20: element rules do their own arithmetic on these fields,
    // which is not made safe for values near the ends of the int range.
    const char *values[] = {"-1", "256", "2^20", "-2^20", "0/0", "1/0"};
    // A paused simulation would not step the particles, and the element rules would never see the
    // written values.
    Sim().paused = false;
    for (const char *field : fields)
        for (const char *value : values)
        {
            // Every pair of field and value starts from an empty area, so nothing left by an
            // earlier pair takes part. The grid stays inside: x ends at 100 + 31 * 40 = 1340 and y
            // at 100 + 7 * 80 = 660. Elements that refuse creation are skipped by the check on i.
            Sim().Clear();
            // One particle of every element type, spread over the area.
            Eval("for t = 1, 255 do local i = sim.partCreate(-1, 100 + (t % 32) * 40, 100 + math.floor(t / 32) * 80, t) "
                 "if i >= 0 then sim.partProperty(i, '" +
                 std::string(field) + "', " + value + ") end end");
            // Nothing is compared after the frames: the case passes when they return. The second
            // frame works on whatever the first made of the written values.
            for (int frame = 0; frame < 2; ++frame)
            {
                ui::Engine::Instance().Tick();
                ui::Engine::Instance().Draw();
            }
        }
}
