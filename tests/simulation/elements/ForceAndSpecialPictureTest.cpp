// A picture for a person to look at: a piston pushing sand through a frame, dust on
// an accelerator and around a repeller, a water clone, a converter turning sand into
// stone, a singularity eating sand, a deuterium pool and antimatter over sand, after
// 60 frames.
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
constexpr int LEFT = 100, TOP = 250, WIDTH = 1400, HEIGHT = 450;
constexpr int PISTON_Y = 400;

Particle *Put(Simulation &sim, int type, int x, int y)
{
    const int i = sim.CreatePart(-1, x, y, type);
    return i >= 0 ? &sim.parts[i] : nullptr;
}

void Block(Simulation &sim, int type, int left, int right, int top, int bottom)
{
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            Put(sim, type, x, y);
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
    // Four piston bases, a frame of 11 cells and a sand block resting on a diamond floor.
    Block(sim, PT_PSTN, 150, 153, PISTON_Y, PISTON_Y);
    Block(sim, PT_FRME, 154, 154, PISTON_Y - 5, PISTON_Y + 5);
    Block(sim, PT_DMND, 150, 400, PISTON_Y + 6, PISTON_Y + 7);
    Block(sim, PT_SAND, 155, 175, PISTON_Y - 5, PISTON_Y + 5);
    // An accelerator line under falling dust, and a hot repeller in a dust cloud.
    Block(sim, PT_ACEL, 450, 550, 500, 501);
    Block(sim, PT_DUST, 460, 540, 440, 460);
    if (Particle *repeller = Put(sim, PT_RPEL, 650, 450))
        repeller->temp = 373.15f;
    for (int y = 430; y <= 470; y += 2)
        for (int x = 630; x <= 670; x += 2)
            Put(sim, PT_DUST, x, y);
    // A water clone.
    for (int y = 300; y < 306; y++)
        for (int x = 750; x < 760; x++)
            if (Particle *clone = Put(sim, PT_CLNE, x, y))
                clone->ctype = PT_WATR;
    // A stone converter under a sand heap.
    for (int x = 850; x < 900; x++)
        if (Particle *converter = Put(sim, PT_CONV, x, 520))
            converter->ctype = PT_STNE;
    Block(sim, PT_SAND, 860, 890, 470, 500);
    // A singularity in a sand box.
    Basin(sim, 960, 1040, 560, 640);
    Block(sim, PT_SAND, 960, 1040, 580, 640);
    if (Particle *sing = Put(sim, PT_SING, 1000, 600))
        sing->life = 200;
    // A deuterium pool, and antimatter over a sand box.
    Basin(sim, 1100, 1250, 580, 660);
    Block(sim, PT_DEUT, 1100, 1250, 620, 660);
    Basin(sim, 1300, 1440, 600, 680);
    Block(sim, PT_SAND, 1300, 1440, 640, 680);
    for (int y = 560; y < 600; y += 3)
        for (int x = 1320; x < 1420; x += 3)
            Put(sim, PT_AMTR, x, y);
}

// A PSCN spark of life 3 beside the first base every eighth frame, taken away after.
int Spark(Simulation &sim, int frame, int spark)
{
    if (spark >= 0)
        sim.KillPart(spark);
    if (frame % 8 != 0)
        return -1;
    const int i = sim.CreatePart(-3, 150, PISTON_Y - 1, PT_PSCN);
    if (i < 0)
        return -1;
    sim.parts[i].type = PT_SPRK;
    sim.parts[i].ctype = PT_PSCN;
    sim.parts[i].life = 3;
    sim.pmap[PISTON_Y - 1][150] = PMAP(i, PT_SPRK);
    return i;
}

int Count(const Simulation &sim, int type)
{
    int count = 0;
    for (int i = 0; i <= sim.highestLiveIndex; i++)
        count += sim.parts[i].type == type;
    return count;
}

class ForceAndSpecialPictureTest : public testing::TestWithParam<int>
{
};

TEST_P(ForceAndSpecialPictureTest, SixtyFramesOfPistonsEmittersClonesHolesAndMatterPng)
{
    auto sim = std::make_unique<Simulation>();
    SimulationRandom().Seed(34);
    BuildScene(*sim);
    const int sand = Count(*sim, PT_SAND);
    Canvas canvas;
    auto ren = std::make_unique<Renderer>(&canvas, sim.get());
    ren->forcedBands = GetParam();
    int spark = -1;
    for (int frame = 0; frame < 60; frame++)
    {
        sim->BeginFrame();
        spark = Spark(*sim, frame, spark);
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
    }
    EXPECT_GT(Count(*sim, PT_PSTN), 4) << "the piston extends";
    EXPECT_EQ(TYP(sim->pmap[PISTON_Y][154]), PT_PSTN) << "the frame moved on";
    EXPECT_GT(Count(*sim, PT_WATR), 0) << "the clone makes water";
    EXPECT_GT(Count(*sim, PT_STNE), 0) << "the converter makes stone";
    EXPECT_LT(Count(*sim, PT_SAND), sand) << "sand is eaten, converted and annihilated";
    const ImageBuffer part = FramePart(ren->frame, LEFT, TOP, WIDTH, HEIGHT);
    const std::string path = WritePng(part, "force-and-special.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
INSTANTIATE_PICTURE_BANDS(ForceAndSpecialPictureTest);
} // namespace
