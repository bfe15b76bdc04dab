// A picture for a person to look at: wood burning over lava, a thermite strip, white
// light through filters of several modes and a quartz block, and neutrons falling into
// a deuterium pool, after 60 frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "graphics/Canvas.h"
#include "graphics/PictureBands.h"
#include "graphics/PictureFiles.h"
#include "graphics/Renderer.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr int LEFT = 150, TOP = 250, WIDTH = 1000, HEIGHT = 450;

Particle *Put(Simulation &sim, int type, int x, int y)
{
    const int i = sim.CreatePart(-1, x, y, type);
    return i >= 0 ? &sim.parts[i] : nullptr;
}

// A box of WALL cells around the pixel rectangle, open at the top.
void Basin(Simulation &sim, int left, int right, int top, int bottom)
{
    for (int cy = top / CELL; cy <= bottom / CELL + 1; cy++)
        sim.wallMap[cy][left / CELL - 1] = sim.wallMap[cy][right / CELL + 1] = WL_WALL;
    for (int cx = left / CELL - 1; cx <= right / CELL + 1; cx++)
        sim.wallMap[bottom / CELL + 1][cx] = WL_WALL;
}

void BuildScene(Simulation &sim)
{
    // Lava with a wooden block resting on it, and a thermite strip leading off its side.
    Basin(sim, 200, 499, 600, 659);
    for (int y = 620; y <= 659; y++)
        for (int x = 200; x <= 499; x++)
            if (Particle *lava = Put(sim, PT_LAVA, x, y))
                lava->temp = 1800.0f;
    // An empty row under the wood leaves the lava room to burn it.
    for (int y = 560; y < 619; y++)
        for (int x = 260; x < 440; x++)
            Put(sim, PT_WOOD, x, y);
    for (int cx = 504 / CELL; cx < 640 / CELL; cx++)
        sim.wallMap[604 / CELL][cx] = WL_WALL;
    for (int y = 600; y < 604; y++)
        for (int x = 504; x < 640; x++)
            if (Particle *p = Put(sim, x < 506 ? PT_LAVA : PT_THRM, x, y))
                p->temp = x < 506 ? 1800.0f : p->temp;
    // Filters of four modes, then a quartz block, in the path of the light.
    struct Band
    {
        int top, mode, ctype;
        float temp;
    };
    for (const Band band : {Band{300, 0, 0, 295.15f}, Band{325, 0, 0, 800.0f}, Band{350, 1, 0x3FF00000, 295.15f},
                            Band{375, 4, 0, 700.0f}})
        for (int y = band.top; y < band.top + 25; y++)
            for (int x = 600; x < 604; x++)
                if (Particle *filter = Put(sim, PT_FILT, x, y))
                {
                    filter->tmp = band.mode;
                    filter->ctype = band.ctype;
                    filter->temp = band.temp;
                }
    for (int y = 340; y < 360; y++)
        for (int x = 680; x < 700; x++)
            Put(sim, PT_QRTZ, x, y);
    // A deuterium pool for the neutrons.
    Basin(sim, 900, 1099, 560, 659);
    for (int y = 580; y <= 659; y++)
        for (int x = 900; x <= 1099; x++)
            Put(sim, PT_DEUT, x, y);
}

// This frame's light and neutrons, fed in from the left and from above.
void Feed(Simulation &sim, int frame)
{
    for (int y = 300; y < 400; y += 2)
        if (Particle *photon = Put(sim, PT_PHOT, 540, y))
        {
            photon->vx = 3.0f;
            photon->vy = 0.0f;
        }
    if (frame % 3 == 0)
        for (int x = 960; x < 1040; x += 8)
            if (Particle *neutron = Put(sim, PT_NEUT, x, 450))
            {
                neutron->vx = 0.0f;
                neutron->vy = 3.0f;
            }
}

int Count(const Simulation &sim, int type)
{
    int count = 0;
    for (int i = 0; i <= sim.highestLiveIndex; i++)
        count += sim.parts[i].type == type;
    return count;
}

class FireAndLightPictureTest : public testing::TestWithParam<int>
{
};

TEST_P(FireAndLightPictureTest, SixtyFramesOfBurningLightAndNeutronsPng)
{
    auto sim = std::make_unique<Simulation>();
    SimulationRandom().Seed(28);
    BuildScene(*sim);
    const int thermite = Count(*sim, PT_THRM);
    const int deuterium = Count(*sim, PT_DEUT);
    Canvas canvas;
    auto ren = std::make_unique<Renderer>(&canvas, sim.get());
    ren->forcedBands = GetParam();
    bool coloured = false;
    for (int frame = 0; frame < 60; frame++)
    {
        Feed(*sim, frame);
        sim->BeginFrame();
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
        for (int i = 0; i <= sim->highestLiveIndex && !coloured; i++)
            coloured = sim->parts[i].type == PT_PHOT && sim->parts[i].ctype != 0x3FFFFFFF;
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
    }
    EXPECT_GT(Count(*sim, PT_FIRE), 0) << "the wood burns";
    EXPECT_LT(Count(*sim, PT_THRM), thermite) << "the thermite melts";
    EXPECT_LT(Count(*sim, PT_DEUT), deuterium) << "the deuterium fuses";
    EXPECT_TRUE(coloured) << "the filters colour the light";
    const ImageBuffer part = FramePart(ren->frame, LEFT, TOP, WIDTH, HEIGHT);
    const std::string path = WritePng(part, "fire-and-light.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
INSTANTIATE_PICTURE_BANDS(FireAndLightPictureTest);
} // namespace
