// The stamp, save and sign functions of the Lua table `simulation`.
#include <gtest/gtest.h>

#include <string>

#include "client/Client.h"
#include "scripting/LuaSimulationFixture.h"
#include "simulation/elements/ElementTypes.h"

TEST_F(LuaSimulationTest, SignsNewReadWriteAndDelete)
{
    // The rows build on each other. Signs count from 1, and the justification is 1 when left out.
    // A line break in the text becomes a space, and 60 characters are cut to 45. Writing an
    // unknown key neither raises nor stores anything. Deleting sign 1 moves the second one down,
    // so sign 1 then has the empty text and sign 2 is gone.
    ExpectResults({
        {"return sim.signs.new('first', 10, 20)", "1"},
        {"return sim.signs[1].text, sim.signs[1].x, sim.signs[1].y, sim.signs[1].justification", "first, 10, 20, 1"},
        {"return sim.signs.new('', 0, 0, 3)", "2"},
        {"return sim.signs[2].text == '', sim.signs[2].justification", "true, 3"},
        {"return sim.signs[3].text, sim.signs[3].x", "nil, nil"},
        {"sim.signs[1].text = 'a\\nb' return sim.signs[1].text", "a b"},
        {"sim.signs[1].text = string.rep('x', 60) return #sim.signs[1].text", "45"},
        {"sim.signs[1].x = 1599 sim.signs[1].y = 899 sim.signs[1].justification = 0 "
         "return sim.signs[1].x, sim.signs[1].y, sim.signs[1].justification",
         "1599, 899, 0"},
        {"sim.signs[1].colour = 5 return rawget(sim.signs[1], 'colour'), sim.signs[1].colour", "nil, nil"},
        {"return type(sim.signs[1].width), type(sim.signs[1].screenX), sim.signs[1].height", "number, number, 15"},
        {"sim.signs[1].text = 'shown' return sim.signs[1].displayText", "shown"},
        {"return sim.signs[1].unknown", "nil"},
        {"return sim.signs.delete(1)", "1"},
        {"return sim.signs[1].text == '', sim.signs[2].text", "true, nil"},
    });

    // One sign is left at this point, so 3 is past the end. An empty text is refused on writing,
    // though new accepts it. The made-up entries carry ids outside 1 to 16: reading names the
    // index counted from 0, so id 17 shows as 16, while writing leaves the number out.
    ExpectErrors({
        {"sim.signs.new('t', 1600, 0)", "Invalid X coordinate"},
        {"sim.signs.new('t', 0, 900)", "Invalid Y coordinate"},
        {"sim.signs.new('t', -1, 0, 4)", "Invalid justification"},
        {"sim.signs.new({}, 0, 0)", "bad argument #1 to 'new' (string expected, got table)"},
        {"sim.signs[1].text = ''", "Text is empty"},
        {"sim.signs[1].width = 3", "That property can't be directly set"},
        {"sim.signs[1].displayText = 'x'", "That property can't be directly set"},
        {"sim.signs[1].x = 1600", "Invalid X coordinate"},
        {"sim.signs[1].y = -1", "Invalid Y coordinate"},
        {"sim.signs[1].justification = 4", "Invalid justification"},
        {"sim.signs[3].x = 5", "Sign doesn't exist"},
        {"sim.signs.delete(3)", "Sign doesn't exist"},
        {"sim.signs.delete(0)", "Sign doesn't exist"},
        {"local e = setmetatable({id = 17}, getmetatable(sim.signs[1])) return e.text",
         "Invalid sign ID (stop messing with things): 16"},
        {"local e = setmetatable({id = 0}, getmetatable(sim.signs[1])) e.text = 'a'",
         "Invalid sign ID (stop messing with things)"},
    });

    // Fifteen more signs beside the one left over make 16, the most there can be.
    Eval("for i = 1, 15 do sim.signs.new('s' .. i, i, i) end");
    EXPECT_EQ(Sim().signs.size(), 16u);
    // When the signs are full, new returns nil instead of raising. It does so before looking at
    // its arguments, or the call without any would fail on the missing text.
    EXPECT_EQ(Eval("return sim.signs.new('extra', 0, 0), sim.signs.new()"), "nil, nil");
}

TEST_F(LuaSimulationTest, StampsByNameAndIndex)
{
    // With no stamp stored, even index 0 is out of range. A bad index raises, while an unknown
    // name or a value of another type returns nil or -1.
    EXPECT_EQ(Error("sim.loadStamp(0)"), "Invalid stamp ID: 0");
    EXPECT_EQ(Error("sim.deleteStamp(0)"), "Invalid stamp ID: 0");
    EXPECT_EQ(Eval("return sim.loadStamp({}), sim.deleteStamp({})"), "nil, -1");
    EXPECT_EQ(Eval("return sim.loadStamp('nothing'), sim.deleteStamp('nothing')"), "nil, -1");

    Sim().CreatePart(-1, 8, 8, PT_METL);
    const std::string name = Eval("return sim.saveStamp(0, 0, 20, 20)");
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(Client::Instance().GetStampCount(), 1);
    Eval("sim.clearSim()");
    // The stamp was taken from (0, 0), so the particle at (8, 8) lands at 100 + 8 = 108 in both
    // directions.
    EXPECT_EQ(Eval("return sim.loadStamp('" + name + "', 100, 100)"), "1");
    // The maps follow at the next frame; the positions show where the stamp went.
    const std::string positions = "local t = {} for i in sim.parts() do local x, y = sim.partPosition(i) "
                                  "t[#t + 1] = x .. ':' .. y end table.sort(t) return table.concat(t, ' ')";
    EXPECT_EQ(Eval(positions), "108:108");
    EXPECT_EQ(Eval("return sim.loadStamp(0, 200, 200)"), "1");
    // The list is sorted so that it does not depend on which slots the loaded particles took.
    EXPECT_EQ(Eval(positions), "108:108 208:208");
    EXPECT_EQ(Error("sim.loadStamp(1)"), "Invalid stamp ID: 1");
    EXPECT_EQ(Client::Instance().GetAuthorInfo()["type"].asString(), "luastamp");

    // A successful delete returns no values; the -1 above is for failure only.
    EXPECT_EQ(Eval("return select('#', sim.deleteStamp('" + name + "'))"), "0");
    EXPECT_EQ(Client::Instance().GetStampCount(), 0);
    EXPECT_EQ(Eval("return sim.loadStamp('" + name + "')"), "nil");

    // Without arguments saveStamp still stores a stamp and returns its name. This one is deleted
    // by index, the other way in.
    const std::string second = Eval("return sim.saveStamp()");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(Eval("return select('#', sim.deleteStamp(0))"), "0");
    EXPECT_EQ(Client::Instance().GetStampCount(), 0);
}

TEST_F(LuaSimulationTest, SaveIdAndCoordinates)
{
    // No online save is open in this test, so there is no id and the call returns nothing, not
    // even nil.
    EXPECT_EQ(Eval("return select('#', sim.getSaveID())"), "0");
    EXPECT_EQ(Eval("return sim.adjustCoords(10, 20)"), "10, 20");
    // Coordinates outside are moved to the nearest cell of the area: 5000 to 1599 and -5 to 0.
    // Missing ones count as 0.
    EXPECT_EQ(Eval("return sim.adjustCoords(5000, -5)"), "1599, 0");
    EXPECT_EQ(Eval("return sim.adjustCoords()"), "0, 0");
}
