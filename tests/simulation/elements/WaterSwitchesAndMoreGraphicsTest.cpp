// The graphics functions of switches, wire, wireless, storage, wood, the viruses, TRON,
// vibranium, tungsten, warp and thunder, as one table.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/Renderer.h"
#include "simulation/FrameFixture.h"

namespace
{
using WaterSwitchesAndMoreGraphicsTest = FrameTest;

// The first nine fields are what a graphics function may overwrite and the last is its return
// value, so one record can hold both the starting look and the expected one.
struct Look
{
    int mode, a, r, g, b, fireA, fireR, fireG, fireB, result;
};

struct GraphicsCase
{
    const char *name;
    int type, life, ctype, tmp, tmp2;
    float temp;
    Look expected;
};

// Every case starts from flat mode, opaque grey 100, 100, 100 and no fire.
constexpr int F = PMODE_FLAT;
// The entries are positional and must keep the order of the fields. Colours are compared as the
// functions leave them, before any limit of 255: tungsten at its melting point has 616, 412 and
// 324, and its fire is exactly what was added to the grey, 516, 312 and 224. The fading TRON body
// has life 2 of 4 in tmp2, hence an alpha of 127, half of 255.
const GraphicsCase cases[] = {
    {"switch on", PT_SWCH, 10, 0, 0, 0, 295.15f, {F | PMODE_GLOW, 255, 17, 217, 24, 0, 0, 0, 0, 0}},
    {"switch off", PT_SWCH, 9, 0, 0, 0, 295.15f, {F, 255, 100, 100, 100, 0, 0, 0, 0, 0}},
    {"wire", PT_WIRE, 0, 0, 0, 0, 295.15f, {F, 255, 255, 204, 0, 0, 0, 0, 0, 0}},
    {"wire head", PT_WIRE, 0, 1, 0, 0, 295.15f, {F, 255, 50, 100, 255, 0, 0, 0, 0, 0}},
    {"wire tail", PT_WIRE, 0, 2, 0, 0, 295.15f, {F, 255, 255, 100, 50, 0, 0, 0, 0, 0}},
    {"wire of no state", PT_WIRE, 0, 3, 0, 0, 295.15f, {F, 255, 100, 100, 100, 0, 0, 0, 0, 0}},
    {"wireless channel 3", PT_WIFI, 0, 0, 0, 0, 295.15f, {F | EFFECT_DBGLINES, 255, 151, 231, 18, 0, 0, 0, 0, 0}},
    {"wireless channel 11", PT_WIFI, 0, 0, 0, 0, 1100.0f, {F | EFFECT_DBGLINES, 255, 208, 183, 1, 0, 0, 0, 0, 0}},
    {"full store", PT_STOR, 0, 0, PT_WATR, 0, 295.15f, {F | PMODE_GLOW, 255, 80, 223, 223, 0, 0, 0, 0, 0}},
    {"empty store", PT_STOR, 0, 0, 0, 0, 295.15f, {F, 255, 32, 175, 175, 0, 0, 0, 0, 0}},
    {"wood once at 600 K", PT_WOOD, 0, 0, 600, 0, 295.15f, {F, 255, 34, 50, 90, 0, 0, 0, 0, 0}},
    {"frozen wood", PT_WOOD, 0, 0, 0, 0, 173.0f, {F, 255, 80, 125, 166, 0, 0, 0, 0, 0}},
    {"liquid virus", PT_VIRS, 0, 0, 0, 0, 295.15f, {F | PMODE_BLUR | NO_DECO, 255, 100, 100, 100, 0, 0, 0, 0, 1}},
    {"solid virus", PT_VRSS, 0, 0, 0, 0, 295.15f, {F | NO_DECO, 255, 100, 100, 100, 0, 0, 0, 0, 1}},
    {"gas virus", PT_VRSG, 0, 0, 0, 0, 295.15f, {FIRE_BLEND | NO_DECO, 255, 100, 100, 100, 125, 50, 50, 50, 1}},
    {"TRON head", PT_TRON, 5, 0, 0x1, 4, 0.0f, {F | PMODE_GLOW, 255, 255, 0, 0, 0, 0, 0, 0, 0}},
    {"TRON blue body", PT_TRON, 4, 0, 15 << 11, 4, 0.0f, {F, 255, 0, 0, 255, 0, 0, 0, 0, 0}},
    {"TRON fading body of colour 25", PT_TRON, 2, 0, 25 << 11, 4, 0.0f,
     {PMODE_BLEND, 127, 255, 0, 0x21, 0, 0, 0, 0, 0}},
    {"dead TRON head", PT_TRON, 4, 0, 0x10, 4, 0.0f,
     {F | PMODE_FLARE | FIRE_ADD, 255, 255, 0, 0, 255, 255, 0, 0, 0}},
    {"charged vibranium", PT_VIBR, 0, 0, 500, 0, 273.15f, {F | FIRE_BLEND, 255, 200, 200, 200, 30, 100, 100, 100, 0}},
    {"cool tungsten", PT_TUNG, 0, 0, 0, 0, 2195.0f, {F, 255, 100, 100, 100, 0, 0, 0, 0, 0}},
    {"tungsten at its melting point", PT_TUNG, 0, 0, 0, 0, 3695.0f,
     {F | FIRE_ADD, 255, 616, 412, 324, 30, 516, 312, 224, 0}},
    {"warp", PT_WARP, 100, 0, 0, 0, 295.15f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"thunder", PT_THDR, 0, 0, 0, 0, 9273.15f, {F | FIRE_ADD, 255, 100, 100, 100, 160, 144, 192, 255, 1}},
};

TEST_F(WaterSwitchesAndMoreGraphicsTest, GraphicsTable)
{
    Renderer ren(nullptr, sim);
    for (const GraphicsCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        // The particle is a zeroed local that never enters the simulation, so a field the table
        // does not list is 0 for every case.
        Particle p{};
        p.type = c.type;
        p.life = c.life;
        p.ctype = c.ctype;
        p.tmp = c.tmp;
        p.tmp2 = c.tmp2;
        p.temp = c.temp;
        // The start values are not neutral on purpose: grey shows through wherever a function
        // leaves a colour alone, and the zeros expected of warp can only come from its own writes.
        // The result starts at -1, which no case expects.
        Look o{PMODE_FLAT, 255, 100, 100, 100, 0, 0, 0, 0, -1};
        o.result = sim->elements[c.type].Graphics(&ren, &p, 10, 10, &o.mode, &o.a, &o.r, &o.g, &o.b, &o.fireA,
                                                  &o.fireR, &o.fireG, &o.fireB);
        const Look &e = c.expected;
        EXPECT_EQ(o.mode, e.mode);
        EXPECT_EQ(o.a, e.a);
        EXPECT_EQ(o.r, e.r);
        EXPECT_EQ(o.g, e.g);
        EXPECT_EQ(o.b, e.b);
        EXPECT_EQ(o.fireA, e.fireA);
        EXPECT_EQ(o.fireR, e.fireR);
        EXPECT_EQ(o.fireG, e.fireG);
        EXPECT_EQ(o.fireB, e.fireB);
        EXPECT_EQ(o.result, e.result);
    }
}

TEST_F(WaterSwitchesAndMoreGraphicsTest, VibraniumPulsesOnceFullyChargedOrCountingDown)
{
    Renderer ren(nullptr, sim);
    // Either condition is enough: tmp reaching 1000, with 999 still too low, or a life above zero
    // even with no charge. The last row repeats the countdown with tmp2 set, which changes only
    // the colour.
    for (const auto &[tmp, life, tmp2, pulsing] :
         {std::tuple{999, 0, 0, false}, std::tuple{1000, 0, 0, true}, std::tuple{0, 300, 0, true},
          std::tuple{0, 300, 1, true}})
    {
        Particle p{};
        p.type = PT_VIBR;
        p.tmp = tmp;
        p.life = life;
        p.tmp2 = tmp2;
        // All colours start at 0, so a full 255 in green or blue has to come from the pulse.
        int mode = PMODE_FLAT, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
        sim->elements[PT_VIBR].Graphics(&ren, &p, 10, 10, &mode, &a, &r, &g, &b, &fa, &fr, &fg, &fb);
        // The comparison is for equality and not for a flag: a pulsing particle gives up flat mode
        // altogether.
        EXPECT_EQ(mode == FIRE_BLEND, pulsing) << tmp << " " << life;
        if (pulsing)
        {
            EXPECT_EQ(fa, 90);
            EXPECT_EQ(tmp2 ? b : g, 255); // a defused particle pulses blue
            EXPECT_EQ(fr, r);
        }
    }
}
} // namespace
