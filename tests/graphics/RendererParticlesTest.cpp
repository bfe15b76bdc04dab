// Particle drawing: exact pixels of single particles on a cleared frame in each pixel
// mode and colour mode, decoration, highlight, hot glow, caching and fire accumulation.
#include <gtest/gtest.h>

#include "RendererScene.h"
#include "simulation/Random.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// An unclaimed type number whose look each test chooses.
constexpr int PT_TEST = 200;
// The three channels differ and none is 0 or 255, so a swapped, lost or clamped channel shows in
// the expected pixels.
constexpr Pixel TEST_COLOUR = 0xC86432; // (200, 100, 50)

// What the test type's graphics function writes, and how often it ran.
struct TestLook
{
    int pixelMode = PMODE_FLAT;
    int colourA = 255;
    int fireA = 0, fireR = 0, fireG = 0, fireB = 0;
    // Returned by the graphics function: nonzero lets the renderer keep the result and stop
    // asking, so a later change of look then needs a new renderer.
    int cacheable = 1;
    int calls = 0;
} testLook;

// The three unnamed pointers are the pixel's red, green and blue. They are left unwritten, so the
// renderer's starting value, the type's own Colour, is what gets drawn.
int TestGraphics(Renderer *, Particle *, int, int, int *pixelMode, int *colourA, int *, int *, int *,
                 int *fireA, int *fireR, int *fireG, int *fireB)
{
    testLook.calls++;
    *pixelMode = testLook.pixelMode;
    *colourA = testLook.colourA;
    *fireA = testLook.fireA;
    *fireR = testLook.fireR;
    *fireG = testLook.fireG;
    *fireB = testLook.fireB;
    return testLook.cacheable;
}

// Every drawing and fire bit but the blob (which a word imposes on every particle),
// so that a mode under test survives the render word.
constexpr unsigned EVERYTHING = 0xFFFFFFFF & ~unsigned(NO_DECO | PMODE_BLOB);

// Tests share one pattern: set testLook, place particles, render, read pixels back. Whoever draws
// a second look in one test must also undo three things that persist: the placed particles, the
// canvas and the look cached in the renderer.
class RendererParticlesTest : public RendererScene
{
protected:
    void SetUp() override
    {
        // An overriding SetUp replaces the base one, so the scene has to be built by this explicit
        // call before anything below uses it.
        RendererScene::SetUp();
        // testLook is a global that outlives each test. Without this reset a mode, alpha or call
        // count from the previous test would carry over.
        testLook = TestLook{};
        Element &test = Override(PT_TEST);
        test.Colour = int(TEST_COLOUR);
        test.Graphics = &TestGraphics;
    }

    // One test particle at (x, y) drawn in the given pixel mode under the given word.
    void DrawTest(int mode, unsigned word = EVERYTHING, int x = 100, int y = 100)
    {
        // The look has to be in place before RenderParticles, which is when the graphics function
        // reads it. The particle is added to those already placed, so repeated calls pile up
        // unless RemoveParticles runs between them.
        testLook.pixelMode = mode;
        Place(PT_TEST, float(x), float(y));
        ren->SetRenderModes({word});
        ren->RenderParticles();
    }
};

TEST_F(RendererParticlesTest, FlatBlendAndAddPixels)
{
    DrawTest(PMODE_FLAT);
    EXPECT_EQ(At(100, 100), TEST_COLOUR);
    EXPECT_EQ(LitPixels(), 1);

    // The first draw cached the flat look for this type; a renderer kept from then on would never
    // read the new mode or alpha. The canvas is cleared too, because blending and adding depend on
    // what is underneath.
    ren = std::make_unique<Renderer>(canvas, sim);
    RemoveParticles();
    canvas->Clear();
    testLook.colourA = 128;
    DrawTest(PMODE_BLEND);
    EXPECT_EQ(At(100, 100), 0x643219u); // (v · 128) >> 8

    ren = std::make_unique<Renderer>(canvas, sim);
    RemoveParticles();
    canvas->Clear();
    // colourA is still 128 here. Over black, adding gives the same as blending: 200, 100 and 50
    // become 100, 50 and 25.
    DrawTest(PMODE_ADD);
    EXPECT_EQ(At(100, 100), 0x643219u);

    ren = std::make_unique<Renderer>(canvas, sim);
    RemoveParticles();
    canvas->Clear();
    testLook.colourA = 255;
    // Blending at 255 leaves exactly (200, 100, 50). Adding at 255 then contributes (v · 255) >>
    // 8, that is 199, 99 and 49, so red clamps at 255 and the others reach 199 and 99.
    DrawTest(PMODE_BLEND | PMODE_ADD); // blended exactly, then added onto itself
    EXPECT_EQ(At(100, 100), 0xFFC763u);
}

TEST_F(RendererParticlesTest, BlobIsAPixelWithASoftCross)
{
    // EVERYTHING leaves the blob bit out, so it is put back here; the mode and the word must both
    // carry a bit for it to take effect as asked.
    DrawTest(PMODE_BLOB, EVERYTHING | PMODE_BLOB);
    EXPECT_EQ(At(100, 100), TEST_COLOUR);
    // Red at alpha 223 is (200 · 223) >> 8 = 174, or 0xAE; at the corners' 112 it is 87, or 0x57.
    // The centre and these eight neighbours make up the nine lit pixels.
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(At(100 + dx, 100 + dy), 0xAE572Bu) << dx << "," << dy; // alpha 223
    for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        EXPECT_EQ(At(100 + dx, 100 + dy), 0x572B15u) << dx << "," << dy; // alpha 112
    EXPECT_EQ(LitPixels(), 9);
}

TEST_F(RendererParticlesTest, GlowAddsACentreACrossAndAHaloOfRadiusFive)
{
    DrawTest(PMODE_GLOW);
    // (200 · 192) >> 8 = 150, or 0x96. The halo's further 3 is absent, so the halo skips the
    // centre.
    EXPECT_EQ(At(100, 100), 0x964B25u); // added at 192
    // Red is 75 from the cross plus 3 from the halo, giving 78, or 0x4E. Blue gains nothing from
    // the halo, since (50 · 5) >> 8 is 0; that is also why the outer halo pixels end in 00.
    EXPECT_EQ(At(101, 100), 0x4E2612u); // at 96, then at 5
    EXPECT_EQ(At(100, 99), 0x4E2612u);
    EXPECT_EQ(At(105, 102), 0x030100u); // 25 + 4 = 29, inside
    EXPECT_EQ(At(103, 104), 0x030100u); // 9 + 16 = 25
    EXPECT_EQ(At(105, 103), 0u);        // 34, outside
    EXPECT_EQ(At(104, 104), 0u);        // 32
    EXPECT_EQ(LitPixels(), 97);         // every offset of x² + y² ≤ 29
}

TEST_F(RendererParticlesTest, BlurIsThreeLayersOfBlends)
{
    DrawTest(PMODE_BLUR);
    // The layers overlap, so a later blend mixes with what an earlier one left. One step from the
    // centre, red is first (200 · 30) >> 8 = 23 and the layer at 20 lifts it to 36, or 0x24.
    EXPECT_EQ(At(100, 100), 0x170B05u); // 30
    EXPECT_EQ(At(99, 100), 0x241108u);  // 30 then 20
    EXPECT_EQ(At(101, 101), 0x160A04u); // 20 then 10
    EXPECT_EQ(At(103, 100), 0x0F0703u); // 20
    EXPECT_EQ(At(102, 102), 0u);        // distance 4
    // Distance is |dx| + |dy| here: a diamond reaching 3 pixels out holds 1 + 4 + 8 + 12 = 25
    // pixels.
    EXPECT_EQ(LitPixels(), 25);
}

TEST_F(RendererParticlesTest, SpotsAtTheTopLeftCornerAreClipped)
{
    DrawTest(PMODE_BLOB | PMODE_GLOW | PMODE_BLUR, EVERYTHING | PMODE_BLOB, 0, 0);
    EXPECT_NE(At(0, 0), 0u);
    // Five pixels out is the reach of the glow's halo, so the part inside the frame is still drawn
    // when the rest is cut off.
    EXPECT_NE(At(5, 0), 0u);
    // The frame is stored row by row, so an unclipped offset (-1, 1) would land at index WINDOWW -
    // 1, the last pixel of the top row.
    EXPECT_EQ(At(WINDOWW - 1, 0), 0u) << "nothing wraps to the end of the row above";
    EXPECT_EQ(ren->frame[WINDOWW * WINDOWH - 1], 0u);
}

TEST_F(RendererParticlesTest, SparkArmsAreSymmetricAndFade)
{
    Particle &p = Place(PT_TEST, 200, 200);
    p.life = 10; // s = rand() % 20 + 40
    testLook.pixelMode = PMODE_SPARK;
    ren->SetRenderModes({EVERYTHING});
    ren->RenderParticles();
    // The starting strength is random, from 40 to 59, so no exact colour can be expected. One
    // arm's first pixel is sampled and the other arms and distances are compared with it, which
    // holds for any draw.
    const Pixel one = At(201, 200);
    EXPECT_NE(one, 0u);
    EXPECT_EQ(At(199, 200), one);
    EXPECT_EQ(At(200, 201), one);
    EXPECT_EQ(At(200, 199), one);
    EXPECT_GT(PixR(one), PixR(At(203, 200)));
    EXPECT_GT(PixR(At(200, 200)), PixR(one)) << "the centre is added four times";
    // Checked with the largest possible start: 59 · (2/3)^12 is about 0.45, so twelve pixels out
    // the arm has ended whatever was drawn.
    EXPECT_EQ(At(212, 200), 0u) << "59 · (2/3)^12 is below one half";
}

TEST_F(RendererParticlesTest, FastFlareHasAnOpaqueCentreAndFadingArms)
{
    Particle &p = Place(PT_TEST, 200, 200);
    p.vx = 20; // f ≥ 340, so every blend and the first arm alpha reach 255
    testLook.pixelMode = PMODE_FLARE;
    ren->SetRenderModes({EVERYTHING});
    ren->RenderParticles();
    EXPECT_EQ(At(201, 201), TEST_COLOUR);
    // The arm's first pixel has alpha 255 and each further pixel multiplies it by 0.8333333, so
    // two pixels out there has been one step: (200 · 212) >> 8 = 165, or 0xA5. Three pixels out
    // there have been two, giving 177.
    EXPECT_EQ(At(202, 200), 0xA55229u); // 255 · 0.8333333 → 212
    EXPECT_EQ(At(200, 197), 0x8A4522u); // 177
    EXPECT_EQ(At(240, 200), 0u);

    canvas->Clear();
    testLook.pixelMode = PMODE_LFLARE;
    // The particle stays in the simulation; just the renderer is replaced, because the short
    // flare's mode is cached in the old one.
    ren = std::make_unique<Renderer>(canvas, sim);
    ren->SetRenderModes({EVERYTHING});
    ren->RenderParticles();
    EXPECT_EQ(At(202, 200), 0xC46231u); // 255 · 0.990099 → 252
    // After 299 steps the alpha is still about 255 · 0.990099^299 = 13, while the short flare
    // above is gone after 39.
    EXPECT_NE(At(500, 200), 0u) << "the long flare fades slowly";
}

TEST_F(RendererParticlesTest, SparksAndFlaresLeaveTheSimulationStreamAlone)
{
    // Seeding twice with the same number rewinds the stream: the first draw is noted, then must
    // come out again after three frames. A single number taken by the renderer would shift it.
    SimulationRandom().Seed(77);
    const int expected = RandomInt();
    SimulationRandom().Seed(77);
    // Placing a particle happens after the second seeding, so it too must not draw from the
    // simulation's stream.
    Place(PT_TEST, 200, 200).life = 5;
    testLook.pixelMode = PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE;
    ren->SetRenderModes({EVERYTHING});
    for (int frame = 0; frame < 3; frame++)
        ren->RenderParticles();
    EXPECT_EQ(RandomInt(), expected);
}

TEST_F(RendererParticlesTest, OrbitDotsSkipTheirOwnPortals)
{
    Particle &p = Place(PT_TEST, 100, 100);
    // Distances 160 (10 pixels) and 32 (2 pixels); angles 0 and 64 (a quarter turn).
    p.life = 160 | (32 << 8);
    // life packs four distances and ctype four angles, one byte per orbit. A distance counts 16 to
    // the pixel (160 / 16 = 10) and an angle 256 to the turn. The two upper bytes stay 0, which
    // puts their dots on the particle itself.
    p.ctype = 0 | (64 << 8);
    testLook.pixelMode = EFFECT_GRAVIN;
    ren->SetRenderModes({EVERYTHING});
    ren->RenderParticles();
    EXPECT_EQ(At(110, 100), 0x4A2512u); // added at 255 − 160
    EXPECT_EQ(At(100, 101), 0xAE572Bu); // at 223, a quarter turn: 2 · sin w = 1.99998 → 1
    // Each empty orbit adds (v · 255) >> 8: twice 199 clamps to 255, twice 99 is 198 and twice 49
    // is 98. The mode has no pixel bit, so nothing else contributes to the centre.
    EXPECT_EQ(At(100, 100), 0xFFC662u) << "the two empty orbits add twice at alpha 255";

    canvas->Clear();
    Override(PT_PRTI).Graphics = nullptr; // drawn flat, so only the dot could change it
    Place(PT_PRTI, 110, 100);
    ren->RenderParticles();
    EXPECT_EQ(At(110, 100), Pixel(sim->elements[PT_PRTI].Colour)) << "no dot where a PRTI sits";
}

TEST_F(RendererParticlesTest, FireAccumulationStages)
{
    struct Case
    {
        int mode;
        int red, green, blue;
    };
    // Stages run as blend, add, spark, and each divides the alpha left by the one before: 255 / 2
    // = 127, then / 8 = 15, then / 4 = 3. Red after blend and add is 99 + ((200 · 15) >> 8) = 99 +
    // 11 = 110. The spark stage after them mixes the cell with its own value, (110 · 3 + 110 ·
    // 252) >> 8 = 109, so it loses one to rounding instead of gaining.
    const Case cases[] = {
        {FIRE_BLEND, 99, 49, 24},                         // fa 127
        {FIRE_ADD, 24, 12, 6},                            // fa 31
        {FIRE_SPARK, 49, 24, 12},                         // fa 63
        {FIRE_BLEND | FIRE_ADD, 110, 54, 26},             // 127, then 15
        {FIRE_BLEND | FIRE_ADD | FIRE_SPARK, 109, 53, 25} // then 3, mixing with itself
    };
    for (const Case &c : cases)
    {
        // Fire accumulates in the renderer's own arrays, so a fresh one gives each case cells that
        // start at zero as well as an empty cache.
        ren = std::make_unique<Renderer>(canvas, sim);
        testLook = {.pixelMode = c.mode, .fireA = 255, .fireR = 200, .fireG = 100, .fireB = 50};
        RemoveParticles();
        // Fire arrays are indexed by row, then column, in cells of four pixels: y 9 / 4 = 2 and x
        // 13 / 4 = 3.
        DrawTest(c.mode, EVERYTHING, 13, 9); // cell (2, 3)
        EXPECT_EQ(ren->fireRed[2][3], c.red) << c.mode;
        EXPECT_EQ(ren->fireGreen[2][3], c.green) << c.mode;
        EXPECT_EQ(ren->fireBlue[2][3], c.blue) << c.mode;
        EXPECT_EQ(LitPixels(), 0) << "fire alone draws no pixel";
    }
}

TEST_F(RendererParticlesTest, RenderWordDecidesTheLook)
{
    struct Case
    {
        const char *what;
        int mode;
        unsigned word;
        Pixel centre;
        int lit;
    };
    const Case cases[] = {
        {"blob word turns a flat pixel into a blob", PMODE_FLAT, RENDER_BLOB, TEST_COLOUR, 9},
        {"fire add without the bit glows, glow without the bit blends", FIRE_ADD, RENDER_BASC, 0x643219, 1},
        {"fire add under a glow word glows", FIRE_ADD, RENDER_BASC | RENDER_GLOW, 0x964B25, 97},
        {"fire blend without the bit blurs, blur without the bit is flat", FIRE_BLEND, RENDER_BASC,
         TEST_COLOUR, 1},
        {"no pixel bit the word has draws nothing", PMODE_SPARK, RENDER_BASC, 0, 0},
    };
    for (const Case &c : cases)
    {
        ren = std::make_unique<Renderer>(canvas, sim);
        RemoveParticles();
        canvas->Clear();
        testLook = {.pixelMode = c.mode, .colourA = 128};
        // The half alpha is kept for the rows under the plain word, where it tells a blend
        // (0x643219) from a flat pixel, which ignores alpha and shows the full colour.
        if (c.word != RENDER_BASC)
            testLook.colourA = 255;
        DrawTest(c.mode, c.word);
        EXPECT_EQ(At(100, 100), c.centre) << c.what;
        EXPECT_EQ(LitPixels(), c.lit) << c.what;
    }
}

TEST_F(RendererParticlesTest, PositionsRoundToPixelsInsideTheArea)
{
    Place(PT_DUST, -0.4f, 5);
    Place(PT_DUST, 1599.6f, 6);
    Place(PT_DUST, 1599.4f, 899.4f);
    Place(PT_DUST, 3, 899.6f);
    ren->RenderParticles();
    EXPECT_EQ(At(0, 5), 0xFFE0A0u);
    EXPECT_EQ(At(1599, 899), 0xFFE0A0u);
    EXPECT_EQ(At(1600, 6), 0u);
    EXPECT_EQ(LitPixels(), 2);
}

TEST_F(RendererParticlesTest, PhotonsHideWhatLiesUnderThemButStickFigures)
{
    Override(PT_TEST).Properties = TYPE_ENERGY;
    Place(PT_DUST, 10, 10);
    // Index 1000 belongs to no particle placed here: an entry in the photon map is enough to hide
    // the dust, with no photon to draw over it.
    sim->MapPhoton(10, 10, PMAP(1000, PT_PHOT)); // a photon's map entry
    Place(PT_TEST, 30, 30);
    Place(PT_DUST, 30, 30);
    Place(PT_STKM, 50, 50);
    sim->MapPhoton(50, 50, PMAP(1000, PT_PHOT));
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0u);
    EXPECT_EQ(At(30, 30), TEST_COLOUR) << "energy particles are never hidden";
    EXPECT_GT(LitAround(50, 50, 2), 8) << "stick figures are always drawn (their head, around the body)";
}

TEST_F(RendererParticlesTest, HeatColoursSpanTheTable)
{
    ren->SetColourMode(COLOUR_HEAT);
    Place(PT_DUST, 10, 10).temp = 0;
    Place(PT_DUST, 11, 10).temp = 9999;
    // Already at the end of the table: 9207 gives the same colour as 9999.
    Place(PT_DUST, 12, 10).temp = 9207;
    Place(PT_GAS, 40, 40).temp = 0; // fire blend becomes a soft spot of the heat colour
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0x2B00FFu);
    EXPECT_EQ(At(11, 10), 0xFF00D4u);
    EXPECT_EQ(At(12, 10), 0xFF00D4u);
    // (43, 0, 255) is the heat colour of temperature 0, as for the dust above, and 30 is the alpha
    // at the centre of a blur.
    EXPECT_EQ(At(40, 40), PixelBlend(0, 43, 0, 255, 30));
    EXPECT_EQ(ren->fireBlue[10][10], 0) << "the soft spot replaces the fire";
}

TEST_F(RendererParticlesTest, LifeColoursFollowTheSineOfLife)
{
    // The grey level is 128 + 100 · sin(0.4 · v), cut to a whole number, where v is the life
    // itself at 3 but its square root at 16: 128 + 99.96 becomes 227, or 0xE3.
    ren->SetColourMode(COLOUR_LIFE);
    Place(PT_DUST, 10, 10).life = 0;  // sin 0 → 128
    Place(PT_DUST, 11, 10).life = 3;  // sin 1.2 → 221
    Place(PT_DUST, 12, 10).life = 16; // √16 = 4, sin 1.6 → 227
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0x808080u);
    EXPECT_EQ(At(11, 10), 0xDDDDDDu);
    EXPECT_EQ(At(12, 10), 0xE3E3E3u);
}

TEST_F(RendererParticlesTest, BasicColoursIgnoreGraphicsAndHotGlow)
{
    ren->SetColourMode(COLOUR_BASC);
    // Each particle is given what would alter it in the normal colours: life that brightens lava,
    // metal above its melting point, and a test type asking for a glow.
    Place(PT_LAVA, 10, 10).life = 100;
    Place(PT_METL, 11, 10).temp = 2000;
    Place(PT_TEST, 12, 10);
    testLook.pixelMode = PMODE_GLOW;
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0xE05010u);
    EXPECT_EQ(At(11, 10), 0x404060u);
    EXPECT_EQ(At(12, 10), TEST_COLOUR);
    EXPECT_EQ(testLook.calls, 0);
    EXPECT_FALSE(ren->graphicsCache[PT_TEST].ready) << "nothing is cached in basic colours";
}

TEST_F(RendererParticlesTest, GradientShiftsByTheSineOfTemperature)
{
    ren->SetColourMode(COLOUR_GRAD);
    Place(PT_TEST, 10, 10).temp = 40;    // sin 0
    Place(PT_TEST, 11, 10).temp = 71.5f; // trunc 31.5 · 0.05 = 1.55 → +15.996
    // The shift is 16 · sin(0.05 · whole degrees above 40), added before the result is cut: 200 +
    // 15.996 becomes 215, or 0xD7, not 216.
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), TEST_COLOUR);
    EXPECT_EQ(At(11, 10), 0xD77341u);
}

TEST_F(RendererParticlesTest, HotGlowBrightensNearTheMeltingPoint)
{
    // q counts degrees above a point 800 below the melting point and stops at 800. The shifts go
    // both ways: at q = 600 the metal's red rises from 64 to 242 while its blue falls from 96 to
    // 38.
    Place(PT_METL, 10, 10).temp = 1073; // 200 below 1273: q = 600
    Place(PT_METL, 11, 10).temp = 1300; // above: q = 800, red clamped
    Place(PT_METL, 12, 10).temp = 473;  // not above 1273 − 800
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0xF25C26u);
    EXPECT_EQ(At(11, 10), 0xFF5744u);
    EXPECT_EQ(At(12, 10), 0x404060u);
}

// The glow's shifts are kept by melting point: one changed between frames gives the glow
// a renderer that never drew the old one gives.
TEST_F(RendererParticlesTest, HotGlowFollowsAChangedMeltingPoint)
{
    Place(PT_METL, 10, 10).temp = 1073;
    ren->RenderParticles();
    const Pixel atTheOldPoint = At(10, 10);
    // The same renderer goes on drawing, so shifts kept for 1273 would show up here as an
    // unchanged colour.
    Override(PT_METL).HighTemperature = 1373; // q = 500
    canvas->Clear();
    ren->RenderParticles();
    const Pixel atTheNewPoint = At(10, 10);
    EXPECT_NE(atTheNewPoint, atTheOldPoint);
    canvas->Clear();
    Renderer fresh(canvas, sim);
    fresh.RenderParticles();
    EXPECT_EQ(At(10, 10), atTheNewPoint);
}

TEST_F(RendererParticlesTest, DecorationMixesOverTheColour)
{
    // Alpha 128 of (10, 20, 250): (d · 129 + ch · 127) >> 8.
    Place(PT_TEST, 10, 10).dcolour = 0x800A14FA;
    Particle &fire = Place(PT_TEST, 20, 20);
    fire.dcolour = 0x800A14FA;
    testLook = {.pixelMode = PMODE_FLAT | DECO_FIRE | FIRE_BLEND,
                .fireA = 255,
                .fireR = 200,
                .fireG = 100,
                .fireB = 50};
    ren->SetRenderModes({EVERYTHING & ~unsigned(FIRE_ADD | FIRE_SPARK)});
    ren->RenderParticles();
    // The weights are alpha + 1 and 255 - alpha, which sum to 256. Red is (10 · 129 + 200 · 127)
    // >> 8 = 104, or 0x68.
    EXPECT_EQ(At(10, 10), 0x683B96u);
    // The fire is decorated too: (104, 59, 150), blended in at 127.
    EXPECT_EQ(ren->fireRed[5][5], (104 * 127) >> 8);
    EXPECT_EQ(ren->fireBlue[5][5], (150 * 127) >> 8);

    canvas->Clear();
    ren = std::make_unique<Renderer>(canvas, sim);
    ren->decorationsEnabled = 0;
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), TEST_COLOUR);

    canvas->Clear();
    // Replaced again because the mode below changes and the old look is cached. Decorations are on
    // once more in the new renderer, so the kept colour can be credited to NO_DECO.
    ren = std::make_unique<Renderer>(canvas, sim);
    testLook.pixelMode = PMODE_FLAT | NO_DECO;
    ren->SetRenderModes({RENDER_NONE}); // NO_DECO counts only where the word has it too
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), TEST_COLOUR) << "NO_DECO keeps the colour";

    canvas->Clear();
    ren = std::make_unique<Renderer>(canvas, sim);
    testLook.pixelMode = PMODE_FLAT;
    sim->parts[placed[0]].temp = 0;
    ren->SetColourMode(COLOUR_HEAT);
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0x2B00FFu) << "heat colours are not decorated";
}

// Decorated and plain particles of one type alternate, and two frames are drawn so that both the
// first, uncached look and the cached one are covered. A decoration written into the cache would
// spread to the neighbours.
TEST_F(RendererParticlesTest, EachParticleOfATypeKeepsItsOwnDecoration)
{
    Place(PT_TEST, 10, 10).dcolour = 0x800A14FA;
    Place(PT_TEST, 11, 10);
    Place(PT_TEST, 12, 10).dcolour = 0xFF000000;
    Place(PT_TEST, 13, 10);
    for (int frame = 0; frame < 2; frame++)
    {
        canvas->Clear();
        ren->RenderParticles();
        EXPECT_EQ(At(10, 10), 0x683B96u);
        EXPECT_EQ(At(11, 10), TEST_COLOUR);
        // At alpha 255 the weights are 256 and 0, so the type's colour vanishes entirely.
        EXPECT_EQ(At(12, 10), 0u);
        EXPECT_EQ(At(13, 10), TEST_COLOUR);
    }
}

TEST_F(RendererParticlesTest, BlackDecorationFilterKeepsOnlyNearBlack)
{
    // The values straddle the filter's limits: a channel of 5 passes and 6 does not, alpha 250
    // passes and 240 does not. A rejected decoration leaves the dust its own colour.
    ren->blackDecorations = true;
    Place(PT_DUST, 10, 10).dcolour = 0xFF050505;
    Place(PT_DUST, 11, 10).dcolour = 0xFF060505;
    Place(PT_DUST, 12, 10).dcolour = 0xF0000000;
    Place(PT_DUST, 13, 10).dcolour = 0xFA000000;
    Place(PT_DUST, 14, 10).dcolour = 0x80FF0000;
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0u);
    EXPECT_EQ(At(11, 10), 0xFFE0A0u);
    EXPECT_EQ(At(12, 10), 0xFFE0A0u);
    // A decoration that passes is painted pure black, not mixed: mixing at alpha 250 would leave
    // red at (255 · 5) >> 8 = 4. For the same reason 0x050505 shows as 0 here and as itself once
    // the filter is off.
    EXPECT_EQ(At(13, 10), 0u);
    EXPECT_EQ(At(14, 10), 0xFFE0A0u);

    canvas->Clear();
    ren->blackDecorations = false;
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0x050505u);
}

TEST_F(RendererParticlesTest, HighlightShowsOneTypeRedAndDimsTheRest)
{
    ren->highlightElement = PT_WATR;
    Place(PT_WATR, 10, 10);
    Place(PT_DUST, 11, 10);
    testLook = {.pixelMode = PMODE_FLAT | FIRE_BLEND, .fireA = 255, .fireR = 200, .fireG = 100, .fireB = 50};
    Place(PT_TEST, 12, 10);
    // Blur is also left out because a blurred water particle would spread its red onto the two
    // neighbours measured below.
    ren->SetRenderModes({EVERYTHING & ~unsigned(FIRE_ADD | FIRE_SPARK | PMODE_BLUR)}); // water drawn flat
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0xFF0000u);
    EXPECT_EQ(At(11, 10), 0x191610u); // (255, 224, 160) / 10
    EXPECT_EQ(At(12, 10), 0x140A05u);
    EXPECT_EQ(ren->fireRed[2][3], (40 * 127) >> 8) << "fire divided by 5";
}

TEST_F(RendererParticlesTest, GraphicsResultsAreCachedPerType)
{
    testLook.cacheable = 1;
    Place(PT_TEST, 10, 10);
    Place(PT_TEST, 11, 10);
    ren->RenderParticles();
    ren->RenderParticles();
    // Two particles over two frames, yet one call: the second particle of the first frame already
    // uses the stored look.
    EXPECT_EQ(testLook.calls, 1);
    // This reference points into the current renderer and dies with it, so it must not be used
    // after the replacement below.
    const ElementGraphicsCache &entry = ren->graphicsCache[PT_TEST];
    EXPECT_TRUE(entry.ready);
    EXPECT_EQ(entry.pixelMode, PMODE_FLAT);
    EXPECT_EQ(entry.colourR, 200);

    ren = std::make_unique<Renderer>(canvas, sim);
    testLook.calls = 0;
    testLook.cacheable = 0;
    ren->RenderParticles();
    ren->RenderParticles();
    EXPECT_EQ(testLook.calls, 4) << "called for every particle of every frame";
    EXPECT_FALSE(ren->graphicsCache[PT_TEST].ready);

    // A type without a function is stored at once as a flat pixel of its colour.
    Place(PT_DUST, 12, 10);
    ren->RenderParticles();
    const ElementGraphicsCache &dust = ren->graphicsCache[PT_DUST];
    EXPECT_TRUE(dust.ready);
    EXPECT_EQ(dust.pixelMode, PMODE_FLAT);
    EXPECT_EQ(dust.colourA, 255);
    EXPECT_EQ(PixRGB(dust.colourR, dust.colourG, dust.colourB), 0xFFE0A0u);
    // Joined by OR, the four values give 0 just when each of them is 0.
    EXPECT_EQ(dust.fireA | dust.fireR | dust.fireG | dust.fireB, 0);
}

TEST_F(RendererParticlesTest, FallbackGraphicsByProperties)
{
    Place(PT_WATR, 10, 10); // liquid: blur, which the default word draws flat
    Place(PT_PLUT, 11, 10); // radioactive: glow, drawn as a blend
    Place(PT_GAS, 21, 21);  // gas: blended fire of half its colour, no pixel
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0x2030D0u);
    EXPECT_EQ(At(11, 10), 0x407020u);
    EXPECT_EQ(At(21, 21), 0u);
    EXPECT_EQ(ren->graphicsCache[PT_GAS].pixelMode, FIRE_BLEND | DECO_FIRE);
    EXPECT_EQ(ren->graphicsCache[PT_GAS].fireA, 125);
    // (112, 127, 16) at 125 / 2 = 62.
    EXPECT_EQ(ren->fireRed[5][5], 27);
    // (127 · 62) >> 8 = 30 and, for blue, (16 · 62) >> 8 = 3. The gas sits well away from the
    // other two so that this cell holds its fire alone.
    EXPECT_EQ(ren->fireGreen[5][5], 30);
    EXPECT_EQ(ren->fireBlue[5][5], 3);
    EXPECT_EQ(ren->graphicsCache[PT_WATR].pixelMode, PMODE_FLAT | PMODE_BLUR);

    canvas->Clear();
    ren = std::make_unique<Renderer>(canvas, sim);
    ren->SetRenderModes({RENDER_BASC, RENDER_BLUR});
    ren->RenderParticles();
    // One pixel above the water, the blur's layers at 30 and 20 overlap. The word has no glow bit,
    // so the plutonium next to it stays within its own pixel and does not disturb this one.
    EXPECT_EQ(At(10, 9), PixelBlend(PixelBlend(0, 0x20, 0x30, 0xD0, 30), 0x20, 0x30, 0xD0, 20))
        << "liquids blur under a blur word";
}

TEST_F(RendererParticlesTest, LavaBrightensWithLife)
{
    Place(PT_LAVA, 10, 10).life = 0;
    Place(PT_LAVA, 11, 10).life = 64;
    Place(PT_LAVA, 12, 10).life = 224;
    Place(PT_LAVA, 13, 10).life = 400;
    ren->RenderParticles();
    EXPECT_EQ(At(10, 10), 0xE05010u);
    // Life is added to green and half of it to blue: 80 + 64 = 144, or 0x90, and 16 + 32 = 48, or
    // 0x30. Red clamps at 255, green stops at 192 and blue at 128, which is why lives 224 and 400
    // look alike.
    EXPECT_EQ(At(11, 10), 0xFF9030u);
    EXPECT_EQ(At(12, 10), 0xFFC080u);
    EXPECT_EQ(At(13, 10), 0xFFC080u);
    // The look depends on each particle's life, so one stored per type would be wrong for its
    // neighbours.
    EXPECT_FALSE(ren->graphicsCache[PT_LAVA].ready);
    // Fire add of fa 40 / 8 = 5 into the cell (2, 2) of all four.
    EXPECT_GT(ren->fireRed[2][2], 0);

    canvas->Clear();
    Place(PT_LAVA, 50, 50).life = 0;
    ren->SetRenderModes({RENDER_BASC}); // no fire: fire add becomes a blended glow
    ren->RenderParticles();
    EXPECT_EQ(At(50, 50), 0xE05010u);
    EXPECT_EQ(At(51, 50), 0u);
}

TEST_F(RendererParticlesTest, GridLinesEveryFourPixelsPerCell)
{
    ren->gridSize = 1;
    ren->RenderParticles();
    const Pixel line = PixelBlend(0, 100, 100, 100, 80);
    EXPECT_EQ(At(0, 0), line) << "a crossing is blended once";
    EXPECT_EQ(At(4, 1), line);
    EXPECT_EQ(At(1, 4), line);
    // Row 896 is 224 · 4, the last line inside the area, and column 1599 is its last pixel; the
    // next two checks lie just past the right and bottom edges.
    EXPECT_EQ(At(1599, 896), line);
    EXPECT_EQ(At(1, 1), 0u);
    EXPECT_EQ(At(1600, 0), 0u);
    EXPECT_EQ(At(0, 900), 0u);
}

TEST_F(RendererParticlesTest, SoapLinksAreDrawnToTheirPartner)
{
    Element &soap = Override(PT_SOAP);
    soap.Graphics = &TestGraphics;
    soap.Colour = int(TEST_COLOUR);
    testLook.pixelMode = PMODE_FLAT | EFFECT_LINES;
    Particle &a = Place(PT_SOAP, 10, 10);
    Particle &b = Place(PT_SOAP, 20, 10);
    // tmp holds the partner's index, and the value 3 makes this particle draw a line to it. b
    // points back but, with 1, adds no line of its own.
    a.ctype = 3;
    a.tmp = IndexOf(b);
    b.ctype = 1; // not linked onward
    b.tmp = IndexOf(a);
    ren->RenderParticles();
    for (int x = 10; x <= 20; x++)
        EXPECT_EQ(At(x, 10), TEST_COLOUR) << x;
    // Columns 10 to 20 with both ends included: the line covers the two particles and strays
    // nowhere else.
    EXPECT_EQ(LitPixels(), 11);
}

TEST_F(RendererParticlesTest, ChannelLinesLinkThePortalUnderTheCursor)
{
    Override(PT_PRTI).Graphics = &TestGraphics;
    Override(PT_PRTO).Graphics = nullptr;
    testLook.pixelMode = PMODE_FLAT | EFFECT_DBGLINES;
    Place(PT_PRTI, 100, 100).temp = 273.15f; // channel 3
    // The temperatures differ but share a channel, so the link depends on the channel and not on
    // equal temperatures.
    Place(PT_PRTO, 120, 100).temp = 280.0f;  // channel 3
    Place(PT_PRTO, 100, 130).temp = 373.15f; // channel 4
    // The effect bit has to be in the word as well as in the type's mode, and the debugLines
    // switch is a further condition, tested separately below.
    ren->SetRenderModes({RENDER_BASC | EFFECT_DBGLINES});
    ren->mousePosition = {100, 100};
    ren->RenderParticles();
    EXPECT_EQ(LitPixels(), 3) << "no lines until debug lines are allowed";

    ren->debugLines = true;
    ren->RenderParticles();
    EXPECT_EQ(At(110, 100), 0xC0C0C0u);
    EXPECT_EQ(At(100, 115), 0u) << "other channels get no line";

    canvas->Clear();
    ren->mousePosition = {101, 100};
    ren->RenderParticles();
    EXPECT_EQ(At(110, 100), 0u) << "only the particle exactly under the cursor";
}

// An empty map entry names no particle: particle 0 under the cursor but missing from
// the map draws no lines.
TEST_F(RendererParticlesTest, ChannelLinesNeedTheMapEntryOfTheParticle)
{
    Override(PT_PRTI).Graphics = &TestGraphics;
    Override(PT_PRTO).Graphics = nullptr;
    testLook.pixelMode = PMODE_FLAT | EFFECT_DBGLINES;
    Particle &portal = Place(PT_PRTI, 100, 100);
    // An empty map entry is 0, and the index read from it would be 0 too. Particle 0 is therefore
    // the one that could be mistaken for a mapped one, and the test means nothing with another
    // index.
    ASSERT_EQ(IndexOf(portal), 0);
    portal.temp = 273.15f;
    Place(PT_PRTO, 120, 100).temp = 280.0f;
    sim->pmap[100][100] = 0;
    ren->SetRenderModes({RENDER_BASC | EFFECT_DBGLINES});
    ren->debugLines = true;
    ren->mousePosition = {100, 100};
    ren->RenderParticles();
    EXPECT_EQ(At(110, 100), 0u);
    // The portals themselves are still drawn, since a particle's pixel does not depend on its map
    // entry.
    EXPECT_EQ(LitPixels(), 2);
}

TEST_F(RendererParticlesTest, StickFiguresHaveHeadLegsAndJets)
{
    Override(PT_STKM).Graphics = &TestGraphics;
    testLook.pixelMode = PMODE_FLAT | PSPEC_STICKMAN;
    Place(PT_STKM, 100, 100);
    StickmanState &figure = sim->player;
    // Each joint takes four values, of which the first two are its position: knee (97, 106) and
    // foot (95, 110) for the first leg, (103, 106) and (105, 110) for the second.
    const float legs[16] = {97, 106, 0, 0, 95, 110, 0, 0, 103, 106, 0, 0, 105, 110, 0, 0};
    std::copy(legs, legs + 16, figure.legs);
    figure.element = PT_DUST;
    figure.jetsEnabled = 1;
    figure.command = 0x01; // the first foot fires
    ren->RenderParticles();
    EXPECT_EQ(At(98, 98), 0xFFE0A0u) << "head in the colour of the carried element";
    EXPECT_EQ(At(102, 102), 0xFFE0A0u);
    EXPECT_EQ(At(100, 100), 0xFFE0A0u) << "the particle takes the head colour";
    EXPECT_EQ(At(100, 103), 0xFFFFFFu) << "white legs";
    // With jets on, a firing foot is marked green and an idle one red. The cross around it is
    // magenta at alpha 223, and (255 · 223) >> 8 = 222, or 0xDE.
    EXPECT_EQ(At(95, 110), 0x00FF00u);
    EXPECT_EQ(At(105, 110), 0xFF0000u);
    EXPECT_EQ(At(95, 111), 0xDE00DEu) << "magenta cross under the foot";

    // The life label appears while the cursor is within two pixels.
    canvas->Clear();
    sim->parts[placed[0]].life = 5;
    ren->mousePosition = {101, 102};
    ren->RenderParticles();
    // Counting stops at row 96 because the head begins at row 98, so its pixels cannot pass for
    // the label.
    int label = 0;
    for (int y = 90; y < 100; y++)
        for (int x = 89; x < 110; x++)
            label += At(x, y) != 0 && y < 97;
    EXPECT_GT(label, 5) << "\"  5\" drawn at (89, 90)";

    // A fighter with a bad record index, and anything else asking for a figure, is skipped.
    canvas->Clear();
    Override(PT_DUST).Graphics = &TestGraphics;
    Override(PT_FIGH).Graphics = &TestGraphics;
    Place(PT_FIGH, 300, 300).tmp = 100;
    Place(PT_DUST, 310, 300);
    ren = std::make_unique<Renderer>(canvas, sim);
    ren->RenderParticles();
    // The area spans both particles. Neither leaves even the flat pixel its mode asks for, so a
    // skipped figure draws nothing at all.
    EXPECT_EQ(LitAround(305, 300, 10), 0);
}
} // namespace
