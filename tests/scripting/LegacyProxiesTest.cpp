// The proxies of the legacy table `sbx` on a real game controller: sbx.parts over the
// particle store, sbx.el over the element records with their refreshes, and
// sbx.eltransition over the transitions.
#include <gtest/gtest.h>

#include <string>

#include "graphics/Renderer.h"
#include "scripting/LuaSimulationFixture.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
using LegacyProxies = LuaSimulationTest;

// Runs short Lua lines against `sbx` in a live game and then checks the C++ simulation records, so
// a write must reach the real data and not just the Lua table. The proxy tables outlive a single
// line: one particle table serves each index, and the element and transition entries keep whatever
// raw id a line puts into them. Cases therefore build on the ones before them, and tests that
// corrupt an id or the move table put it back at the end. The refresh test plants marker values in
// the caches and looks at which of them a write wipes out.
TEST_F(LegacyProxies, PartsSelectsTheParticleOfTheSharedProxy)
{
    const int first = Sim().CreatePart(-1, 30, 30, PT_DUST);
    const int second = Sim().CreatePart(-1, 32, 30, PT_DUST);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const std::string a = std::to_string(first), b = std::to_string(second);
    // Fetching `p2` retargets the one shared table, so `p1` now means the second particle too, and
    // `p1.life = 77` lands there while the first keeps life 0.
    Eval("p1 = sbx.parts[" + a + "] p2 = sbx.parts[" + b + "] p1.life = 77");
    EXPECT_EQ(Sim().parts[second].life, 77);
    EXPECT_EQ(Sim().parts[first].life, 0);
    // Index 1439999 is the last one accepted, and its empty slot can still be read as type 0.
    // Temperature keeps its fraction, while `tmp` is an integer, so 3.6 is stored as 4; nil is
    // stored as 0.
    ExpectResults({
        {"return rawequal(p1, p2), p1.id", (std::string("true, ") + b).c_str()},
        {"return sbx.parts[1439999].type, sbx.parts[1439999].id", "0, 1439999"},
        {("local p = sbx.parts[" + a + "] p.temp = 500.5 p.tmp = 3.6 return p.temp, p.tmp, p.type").c_str(),
         "500.5, 4, 1"},
        {("local p = sbx.parts[" + a + "] p.ctype = nil return p.ctype").c_str(), "0"},
    });
}

TEST_F(LegacyProxies, PartsErrors)
{
    const int dust = Sim().CreatePart(-1, 30, 30, PT_DUST);
    const std::string i = std::to_string(dust);
    // 1440000 is the first index past the end. Writing to an empty slot is refused although
    // reading it works, and `flags` is refused for reading as well as writing, even on a live
    // particle.
    ExpectErrors({
        {"local p = sbx.parts[1440000]", "array index out of bounds"},
        {"local p = sbx.parts[-1]", "array index out of bounds"},
        {"local p = sbx.parts['x']", "bad argument #2 to '?' (number expected, got string)"},
        {"sbx.parts[5] = 1", "table readonly"},
        {"sbx.parts[1439999].life = 1", "Dead particle"},
        {"sbx.parts[1439999].nothing = 1", "Dead particle"}, // checked before the name
        {("sbx.parts[" + i + "].id = 1").c_str(), "Invalid property"},
        {("sbx.parts[" + i + "].flags = 1").c_str(), "Invalid property"},
        {("return sbx.parts[" + i + "].flags").c_str(), "Invalid property"},
        {("sbx.parts[" + i + "].temp = 'hot'").c_str(), "bad argument #3 to '?' (number expected, got string)"},
    });
    Eval("sbx.parts[" + i + "].type = 2");
    EXPECT_EQ(Sim().parts[dust].type, PT_WATR);
    Eval("sbx.parts[" + i + "].type = 300"); // no such element: nothing changes
    EXPECT_EQ(Sim().parts[dust].type, PT_WATR);
}

TEST_F(LegacyProxies, ElementEntriesReadAndWriteTheRecords)
{
    // Values are fitted to the field and not refused: `hconduct` keeps the low eight bits, so 300
    // becomes 300 - 256 = 44, and a state of 5 reads back as 0. A rename is put in upper case but
    // changes only the record: the entry stays under `dust`, and `sbx.el.dusty` is nil.
    ExpectResults({
        {"return sbx.el.dust.id, sbx.el.vacu.id, sbx.el.bhol.id, sbx.el[''].id", "1, 39, 150, 255"},
        {"return sbx.el.dust.name, sbx.el.dust.state", "DUST, 0"},
        {"sbx.el.dust.state = 5 return sbx.el.dust.state", "0"},
        {"sbx.el.dust.hconduct = 300 return sbx.el.dust.hconduct", "44"},
        {"sbx.el.dust.heat = nil return sbx.el.dust.heat", "0"},
        {"sbx.el.dust.loss = 0.5 return sbx.el.dust.loss == elem.property(1, 'Loss')", "true"},
        {"sbx.el.dust.description = 'fine' return elem.property(1, 'Description')", "fine"},
        {"sbx.el.dust.description = 12 return sbx.el.dust.description", "12"},
        {"sbx.el.dust.name = 'dusty' return sbx.el.dust.name, elem.property(1, 'Name'), sbx.el.dusty",
         "DUSTY, DUSTY, nil"},
    });
    // Reading the records directly shows that 44 and 0 were stored, and that the getter did not
    // merely convert them.
    EXPECT_EQ(Sim().elements[PT_DUST].HeatConduct, 44);
    EXPECT_EQ(Sim().elements[PT_DUST].Temperature, 0.0f);

    // Dust is now called DUSTY, so even its own current name counts as taken. Property names are
    // case-sensitive, which is why `Weight` fails. The raw id 256 stays in the dust entry, so that
    // case comes after the other dust cases.
    ExpectErrors({
        {"sbx.el.dust.name = 'sand'", "Name in use"},
        {"sbx.el.dust.name = 'dusty'", "Name in use"},
        {"sbx.el.dust.name = 'watr'", "Name in use"},
        {"sbx.el.dust.name = 'none'", "Name in use"},
        {"sbx.el.dust.nothing = 1", "Invalid property"},
        {"return sbx.el.dust.Weight", "Invalid property"},
        {"local e = sbx.el.dust rawset(e, 'id', 256) return e.weight", "Invalid property"},
        {"sbx.el.watr.weight = 'heavy'", "bad argument #3 to '?' (number expected, got string)"},
    });
    EXPECT_STREQ(Sim().elements[PT_DUST].Name, "DUSTY");
    // The raw id must go back to 1, or each later access through `sbx.el.dust` would fail as it
    // did with 256.
    Eval("sbx.el.dusty = nil rawset(sbx.el.dust, 'id', 1)");
}

TEST_F(LegacyProxies, WritesRefreshWhatTheyNeed)
{
    Renderer &renderer = *Model().GetRenderer();
    // With every entry marked ready, a 0 found later can only come from a refresh.
    auto markCache = [&] {
        for (int t = 0; t < PT_NUM; t++)
            renderer.graphicsCache[t].ready = 1;
    };
    // The writes below go to dust but water is inspected, so this shows that the clearing reaches
    // beyond the element written.
    auto cacheCleared = [&] { return renderer.graphicsCache[PT_WATR].ready == 0; };

    markCache();
    // 99 is a marker that a rebuild overwrites. A weight write must rebuild the moves and leave
    // the graphics cache alone.
    Sim().can_move[PT_DUST][PT_WATR] = 99;
    Eval("sbx.el.dust.weight = 1");
    EXPECT_NE(Sim().can_move[PT_DUST][PT_WATR], 99) << "the move table was rebuilt";
    EXPECT_FALSE(cacheCleared());

    // The rebuild has wiped the marker, so it is planted again before the opposite case: a colour
    // write clears the cache and leaves the moves as they are.
    Sim().can_move[PT_DUST][PT_WATR] = 99;
    Eval("sbx.el.dust.colour = 0xFF0000");
    EXPECT_TRUE(cacheCleared());
    EXPECT_EQ(Sim().can_move[PT_DUST][PT_WATR], 99);
    EXPECT_EQ(Sim().elements[PT_DUST].Colour, 0xFF0000);

    // Only the cache needs marking again, as the 99 is still in place. Writing back the same
    // properties triggers both refreshes, so it is the write that counts, not a change of value.
    markCache();
    Eval("sbx.el.dust.properties = sbx.el.dust.properties");
    EXPECT_TRUE(cacheCleared());
    EXPECT_NE(Sim().can_move[PT_DUST][PT_WATR], 99);
    // A failed EXPECT lets the test run on, so this rebuild removes the marker even if the write
    // did not.
    Sim().InitMoveTable();
}

TEST_F(LegacyProxies, TransitionEntries)
{
    // `value` holds the element's id. A transition type is stored without a check against the
    // element range, as 123456 shows, and nil becomes 0.
    ExpectResults({
        {"return sbx.eltransition.watr.tempHighValue == elem.property(2, 'HighTemperature')", "true"},
        {"return sbx.eltransition.watr.value", "2"},
        {"sbx.eltransition.watr.presLowType = 123456 return sbx.eltransition.watr.presLowType", "123456"},
        {"sbx.eltransition.watr.tempLowValue = 10.5 return elem.property(2, 'LowTemperature')", "10.5"},
        {"sbx.eltransition.watr.tempHighType = nil return sbx.eltransition.watr.tempHighType", "0"},
    });
    EXPECT_EQ(Sim().elements[PT_WATR].LowPressureTransition, 123456);
    ExpectErrors({
        {"return sbx.eltransition.watr.temphighvalue", "Invalid property"},
        {"sbx.eltransition.watr.weight = 1", "Invalid property"},
        {"local e = sbx.eltransition.watr rawset(e, 'value', -1) return e.tempHighValue", "Invalid property"},
    });
    // The last error case left -1 in the shared entry, so water's id is written back.
    Eval("rawset(sbx.eltransition.watr, 'value', 2)");
}
} // namespace
