// A frame drawn in four bands on four threads against the same frame in one band: every
// render preset and a few mode mixes over scenes that hold every element, decorations,
// stick figures, walls of every kind, fire, trails, lensing and signs, compared byte for
// byte in the frame, the trail, the fire cells and the random stream.
// Test labels: threads
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Crc32.h"
#include "graphics/RenderModes.h"
#include "graphics/Renderer.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Every element in a column of small blocks, columns side by side over the whole height,
// so that each kind of look meets the band edges; decorated stripes, walls of every type
// (charged ones glowing), a sign, a field for the lensing and the flash of a pulse.
void BuildEveryElement(Simulation &sim)
{
    for (int t = 1; t < PT_NUM; t++)
    {
        if (!sim.elements[t].Enabled || t == PT_STKM || t == PT_FIGH)
            continue;
        const int column = t % 40, band = t / 40;
        for (int y = 8 + band * 6; y < YRES - 8; y += 37)
            for (int k = 0; k < 6; k++)
            {
                const int i = sim.CreatePart(-1, 20 + column * 39 + k % 3, y + k / 3, t, -1);
                if (i >= 0 && k == 5)
                    sim.parts[i].dcolour = 0xFF000000u | unsigned(0x102030 * t);
                if (i >= 0 && k == 4)
                    sim.parts[i].dcolour = 0xF0030201u; // near black: the thumbnail filter keeps it
            }
    }
    sim.CreatePart(-1, 800, 449, PT_STKM, -1);
    sim.CreatePart(-1, 820, 225, PT_FIGH, -1);
    for (int k = 0; k < UI_WALLCOUNT; k++)
    {
        sim.wallMap[10 + 2 * k][5] = (unsigned char)k;
        sim.wallMap[112][10 + 2 * k] = (unsigned char)k;
        sim.electricityMap[112][10 + 2 * k] = 8;
        sim.wallMap[56][20 + 2 * k] = (unsigned char)k;
    }
    sim.signs.emplace_back("{t}", 300, 449, 1);
    sim.empFlash = 20;
}

// A dense pour of powder and liquid, slanted so that the bands' edges cut it.
void BuildPowderAndLiquid(Simulation &sim)
{
    for (int y = 20; y < YRES - 20; y++)
        for (int x = 100 + y / 3; x < 700 + y / 3; x++)
            if (RandomInt() % 100 < 60)
                sim.CreatePart(-1, x, y, (x + y) % 7 < 3 ? PT_WATR : PT_SAND, -1);
}

void SetField(Simulation &sim)
{
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            const float dx = float(x - XCELLS / 2), dy = float(y - YCELLS / 2);
            const float r2 = dx * dx + dy * dy + 25.0f;
            const float g = 2000.0f / (r2 * std::sqrt(r2));
            sim.gravityX[y * XCELLS + x] = -g * dx;
            sim.gravityY[y * XCELLS + x] = -g * dy;
            sim.newtonianGravity->gravityMask[y][x] = (x / 20 + y / 20) % 2 ? 0xFFFFFFFFu : 0u;
            sim.pressure[y][x] = 10.0f * std::sin(float(x) * 0.1f);
            sim.velocityX[y][x] = 3.0f * std::cos(float(y) * 0.1f);
        }
}

struct ModeCase
{
    const char *name;
    int preset; // -1: the modes below
    std::vector<unsigned> renderModes;
    std::vector<unsigned> displayModes;
    unsigned colourMode;
    bool extras; // grid, gravity field and zones, highlight, debug lines, thumbnail filter
};

const std::vector<ModeCase> &ModeCases()
{
    static const std::vector<ModeCase> cases = []
    {
        std::vector<ModeCase> list;
        for (int p = 0; p < RENDER_PRESET_COUNT; p++)
            list.push_back({"preset", p, {}, {}, 0, false});
        list.push_back({"blob, trails and lensing",
                        -1,
                        {RENDER_FIRE, RENDER_SPRK, RENDER_EFFE, RENDER_BLOB},
                        {DISPLAY_PERS, DISPLAY_WARP},
                        COLOUR_DEFAULT,
                        false});
        list.push_back({"fancy with extras",
                        -1,
                        {RENDER_FIRE, RENDER_SPRK, RENDER_GLOW, RENDER_BLUR, RENDER_EFFE, RENDER_BASC},
                        {DISPLAY_WARP, DISPLAY_AIRH},
                        COLOUR_DEFAULT,
                        true});
        list.push_back(
            {"heat colours with extras", -1, {RENDER_EFFE, RENDER_BASC}, {DISPLAY_PERS}, COLOUR_HEAT, true});
        list.push_back({"basic colours", -1, {RENDER_FIRE, RENDER_BASC}, {DISPLAY_AIRV}, COLOUR_BASC, true});
        list.push_back({"a new renderer's modes",
                        -1,
                        {RENDER_BASC, RENDER_FIRE, RENDER_SPRK},
                        {},
                        COLOUR_DEFAULT,
                        false});
        return list;
    }();
    return cases;
}

// The mode case on a renderer, with the cursor on the stick figure, the zoom window on.
void ApplyMode(Renderer &ren, const ModeCase &mode)
{
    if (mode.preset >= 0)
    {
        const RenderPreset &preset = ren.renderPresets[mode.preset];
        ren.SetRenderModes(preset.RenderModes);
        ren.SetDisplayModes(preset.DisplayModes);
        ren.SetColourMode(preset.ColourMode);
    }
    else
    {
        ren.SetRenderModes(mode.renderModes);
        ren.SetDisplayModes(mode.displayModes);
        ren.SetColourMode(mode.colourMode);
    }
    ren.mousePosition = {800, 449};
    ren.zoomEnabled = true;
    ren.zoomScopePosition = {780, 430};
    ren.zoomWindowPosition = {100, 100};
    if (mode.extras)
    {
        ren.gridSize = 3;
        ren.gravityFieldEnabled = ren.gravityZonesEnabled = true;
        ren.highlightElement = PT_WATR;
        ren.debugLines = true;
        ren.blackDecorations = true;
    }
}

// Two renderers over one simulation, one drawing in one band, the other in four.
struct RendererPair
{
    Canvas oneCanvas, bandCanvas;
    Renderer one, banded;

    explicit RendererPair(Simulation &sim) : one(&oneCanvas, &sim), banded(&bandCanvas, &sim)
    {
        one.forcedBands = 1;
        banded.forcedBands = 4;
    }

    void Apply(const ModeCase &mode)
    {
        ApplyMode(one, mode);
        ApplyMode(banded, mode);
    }

    void Draw()
    {
        for (Renderer *ren : {&one, &banded})
        {
            ren->ClearScreen();
            ren->RenderSimulation();
            ren->FinishFrame();
        }
    }
};

bool SameBytes(const void *a, const void *b, size_t size)
{
    return std::memcmp(a, b, size) == 0;
}

// The first row where two frames differ, for the failure message; -1 for none.
int FirstDifferentRow(const Pixel *a, const Pixel *b)
{
    for (int y = 0; y < WINDOWH; y++)
        if (!SameBytes(a + y * WINDOWW, b + y * WINDOWW, sizeof(Pixel) * WINDOWW))
            return y;
    return -1;
}

void ExpectSameFrames(void (*build)(Simulation &), int stepsBetween)
{
    auto sim = std::make_unique<Simulation>();
    SimulationRandom().Seed(66);
    build(*sim);
    SetField(*sim);
    for (const ModeCase &mode : ModeCases())
    {
        SCOPED_TRACE(std::string(mode.name) + " " + std::to_string(mode.preset));
        RendererPair pair(*sim);
        pair.Apply(mode);
        for (int frame = 0; frame < 3; frame++)
        {
            SCOPED_TRACE("frame " + std::to_string(frame));
            pair.Draw();
            const Pixel *one = pair.oneCanvas.GetFrame(), *banded = pair.bandCanvas.GetFrame();
            ASSERT_EQ(FirstDifferentRow(one, banded), -1);
            ASSERT_TRUE(SameBytes(pair.one.persistentFrame, pair.banded.persistentFrame,
                                  sizeof(Pixel) * WINDOWW * YRES));
            ASSERT_TRUE(
                SameBytes(pair.one.warpFrame, pair.banded.warpFrame, sizeof(Pixel) * WINDOWW * WINDOWH));
            ASSERT_TRUE(SameBytes(pair.one.fireRed, pair.banded.fireRed, sizeof(pair.one.fireRed)));
            ASSERT_TRUE(SameBytes(pair.one.fireGreen, pair.banded.fireGreen, sizeof(pair.one.fireGreen)));
            ASSERT_TRUE(SameBytes(pair.one.fireBlue, pair.banded.fireBlue, sizeof(pair.one.fireBlue)));
            for (int step = 0; step < stepsBetween; step++)
            {
                sim->BeginFrame();
                sim->UpdateParticleRange(0, NPART);
                sim->EndFrame();
            }
            SetField(*sim);
        }
        EXPECT_EQ(pair.one.randomStream.Next(), pair.banded.randomStream.Next());
    }
}
} // namespace

namespace
{
// The every-element scene in each mode case as a processor alone drew it before all
// drawing went through the bands: three frames, a few steps apart, hashed over the
// frame, the trail, the warp frame and the fire cells, with the next draw of the random
// stream. A deliberate change of the drawing updates them (the observed values are
// printed).
constexpr unsigned PINNED_PICTURES[] = {
    0x53A899ECu, 0x777B48B6u, 0x4991ADABu, 0x4F094B07u, 0x57DB119Du, 0x75E96A10u, 0xBB9151F9u, 0x8DC800D3u,
    0x07B836D2u, 0xD3127554u, 0x9AE834AFu, 0xC8D45126u, 0xA16FC70Du, 0x81653441u, 0x0A09C66Du, 0x6E0D0AF2u,
};

// One renderer and its canvas.
struct Drawing
{
    Canvas canvas;
    Renderer ren;

    explicit Drawing(Simulation &sim) : ren(&canvas, &sim) {}
};

struct BandWay
{
    const char *name;
    int forcedBands;
};

constexpr BandWay BAND_WAYS[] = {
    {"one band", 1},
    {"four bands", 4},
};

unsigned HashUpdate(unsigned crc, const void *data, size_t size)
{
    return Crc32Update(crc, static_cast<const unsigned char *>(data), int(size));
}

unsigned HashOfDrawing(unsigned crc, const Canvas &canvas, const Renderer &ren)
{
    crc = HashUpdate(crc, canvas.GetFrame(), sizeof(Pixel) * WINDOWW * WINDOWH);
    crc = HashUpdate(crc, ren.persistentFrame, sizeof(Pixel) * WINDOWW * YRES);
    crc = HashUpdate(crc, ren.warpFrame, sizeof(Pixel) * WINDOWW * WINDOWH);
    crc = HashUpdate(crc, ren.fireRed, sizeof(ren.fireRed));
    crc = HashUpdate(crc, ren.fireGreen, sizeof(ren.fireGreen));
    return HashUpdate(crc, ren.fireBlue, sizeof(ren.fireBlue));
}

// Every way of drawing over one scene, frame by frame; each must give the first way's
// picture, whose hash is returned.
unsigned HashOfEveryWay(const ModeCase &mode)
{
    auto sim = std::make_unique<Simulation>();
    SimulationRandom().Seed(66);
    BuildEveryElement(*sim);
    SetField(*sim);
    constexpr int WAYS = int(std::size(BAND_WAYS));
    std::vector<std::unique_ptr<Drawing>> ways;
    for (int w = 0; w < WAYS; w++)
    {
        ways.push_back(std::make_unique<Drawing>(*sim));
        ApplyMode(ways[w]->ren, mode);
        ways[w]->ren.forcedBands = BAND_WAYS[w].forcedBands;
    }
    unsigned crc = 0xFFFFFFFFu;
    for (int frame = 0; frame < 3; frame++)
    {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (auto &way : ways)
        {
            Renderer &ren = way->ren;
            ren.ClearScreen();
            ren.RenderSimulation();
            ren.FinishFrame();
        }
        const Renderer &first = ways[0]->ren;
        const Pixel *expected = ways[0]->canvas.GetFrame();
        for (int w = 1; w < WAYS; w++)
        {
            SCOPED_TRACE(BAND_WAYS[w].name);
            const Renderer &ren = ways[w]->ren;
            EXPECT_EQ(FirstDifferentRow(expected, ways[w]->canvas.GetFrame()), -1);
            EXPECT_TRUE(
                SameBytes(first.persistentFrame, ren.persistentFrame, sizeof(Pixel) * WINDOWW * YRES));
            EXPECT_TRUE(SameBytes(first.warpFrame, ren.warpFrame, sizeof(Pixel) * WINDOWW * WINDOWH));
            EXPECT_TRUE(SameBytes(first.fireRed, ren.fireRed, sizeof(ren.fireRed)));
            EXPECT_TRUE(SameBytes(first.fireGreen, ren.fireGreen, sizeof(ren.fireGreen)));
            EXPECT_TRUE(SameBytes(first.fireBlue, ren.fireBlue, sizeof(ren.fireBlue)));
        }
        crc = HashOfDrawing(crc, ways[0]->canvas, first);
        for (int step = 0; step < 3; step++)
        {
            sim->BeginFrame();
            sim->UpdateParticleRange(0, NPART);
            sim->EndFrame();
        }
        SetField(*sim);
    }
    const int next = ways[0]->ren.randomStream.Next();
    for (int w = 1; w < WAYS; w++)
        EXPECT_EQ(ways[w]->ren.randomStream.Next(), next) << BAND_WAYS[w].name;
    return ~HashUpdate(crc, &next, sizeof(next));
}
} // namespace

TEST(RendererBandsTest, EveryWayOfDrawingGivesThePinnedPictures)
{
    const std::vector<ModeCase> &cases = ModeCases();
    ASSERT_EQ(std::size(PINNED_PICTURES), cases.size());
    for (size_t k = 0; k < cases.size(); k++)
    {
        SCOPED_TRACE(std::string(cases[k].name) + " " + std::to_string(cases[k].preset));
        const unsigned observed = HashOfEveryWay(cases[k]);
        EXPECT_EQ(observed, PINNED_PICTURES[k]) << "observed picture hash 0x" << std::hex << observed;
    }
}

TEST(RendererBandsTest, EveryElementDrawsTheSameInBands)
{
    ExpectSameFrames(BuildEveryElement, 3);
}

TEST(RendererBandsTest, PowderAndLiquidDrawTheSameInBands)
{
    ExpectSameFrames(BuildPowderAndLiquid, 1);
}
