// A picture for a person to look at: a shield grown around a spark, iron rusting in salt
// water, a heat conductor between a hot and a cold block, glass broken by a pressure
// puff, a plant in water, a sponge soaking, coal burning and goo, after 60 frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/FloatConversion.h"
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
constexpr int LEFT = 100, TOP = 300, WIDTH = 1300, HEIGHT = 300;

Particle *Put(Simulation &sim, int type, int x, int y)
{
    const int i = sim.CreatePart(-1, x, y, type);
    return i >= 0 ? &sim.parts[i] : nullptr;
}

void Rect(Simulation &sim, int type, int left, int top, int width, int height, float temp = -1.0f)
{
    for (int y = top; y < top + height; y++)
        for (int x = left; x < left + width; x++)
            if (Particle *p = Put(sim, type, x, y); p && temp >= 0.0f)
                p->temp = temp;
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
    // A shield wall with a battery-fed wire sparking into its middle.
    Rect(sim, PT_SHLD1, 160, 400, 6, 80);
    Put(sim, PT_BTRY, 140, 440);
    Rect(sim, PT_METL, 141, 440, 19, 1);
    // Iron in a salt-water pool.
    Basin(sim, 260, 379, 420, 519);
    Rect(sim, PT_IRON, 280, 470, 80, 50);
    Rect(sim, PT_SLTW, 260, 430, 120, 40);
    // HEAC between a hot and a cold METL block.
    Rect(sim, PT_METL, 430, 420, 30, 80, 1200.0f);
    Rect(sim, PT_HEAC, 460, 420, 60, 80);
    Rect(sim, PT_METL, 520, 420, 30, 80, 100.0f);
    // Glass, half of it in a pressure puff.
    Rect(sim, PT_GLAS, 600, 420, 80, 80);
    // A plant sitting in water.
    Basin(sim, 720, 839, 440, 519);
    Rect(sim, PT_WATR, 720, 470, 120, 50);
    Rect(sim, PT_PLNT, 760, 440, 40, 30);
    // A sponge beside a water column in one basin.
    Basin(sim, 880, 979, 400, 499);
    Rect(sim, PT_SPNG, 880, 440, 60, 60);
    Rect(sim, PT_WATR, 940, 400, 40, 100);
    // Burning coal and a block of goo under a puff of air.
    Rect(sim, PT_COAL, 1040, 440, 80, 60);
    for (int i = 0; i <= sim.highestLiveIndex; i++)
        if (sim.parts[i].type == PT_COAL && sim.parts[i].y < 446.0f)
            sim.parts[i].life = 99; // the top rows alight
    Rect(sim, PT_GOO, 1200, 440, 80, 60);
}

int Count(const Simulation &sim, int type)
{
    int count = 0;
    for (int i = 0; i <= sim.highestLiveIndex; i++)
        count += sim.parts[i].type == type;
    return count;
}

class SolidsPictureTest : public testing::TestWithParam<int>
{
};

TEST_P(SolidsPictureTest, SixtyFramesOfSolidsWithBehaviourPng)
{
    auto sim = std::make_unique<Simulation>();
    SimulationRandom().Seed(33);
    BuildScene(*sim);
    const int glass = Count(*sim, PT_GLAS);
    Canvas canvas;
    auto ren = std::make_unique<Renderer>(&canvas, sim.get());
    ren->forcedBands = GetParam();
    for (int frame = 0; frame < 60; frame++)
    {
        if (frame == 10)
        {
            sim->pressure[460 / CELL][640 / CELL] = 60.0f;
            for (int cy = 440 / CELL; cy < 500 / CELL; cy++)
                for (int cx = 1200 / CELL; cx < 1280 / CELL; cx++)
                {
                    sim->pressure[cy][cx] = 3.0f;
                    sim->velocityX[cy][cx] = 2.0f;
                }
        }
        sim->BeginFrame();
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
    }
    EXPECT_GT(Count(*sim, PT_SHLD1) + Count(*sim, PT_SHLD2) + Count(*sim, PT_SHLD3), 480) << "the shield grows";
    EXPECT_GT(Count(*sim, PT_BGLA), 0) << "the glass breaks";
    EXPECT_LT(Count(*sim, PT_GLAS), glass);
    float heacTemp = 0.0f;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        if (sim->parts[i].type == PT_HEAC && PixelOf(sim->parts[i].x) == 490 && PixelOf(sim->parts[i].y) == 460)
            heacTemp = sim->parts[i].temp;
    EXPECT_GT(heacTemp, 400.0f) << "heat crosses the conductor";
    EXPECT_GT(Count(*sim, PT_BMTL), 0) << "the iron rusts";
    const ImageBuffer part = FramePart(ren->frame, LEFT, TOP, WIDTH, HEIGHT);
    const std::string path = WritePng(part, "solids.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
INSTANTIATE_PICTURE_BANDS(SolidsPictureTest);
} // namespace
