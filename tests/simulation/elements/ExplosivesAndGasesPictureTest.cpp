// A picture for a person to look at: a TNT block going off, a bomb falling onto stone,
// fireworks bursting, a lightning stroke onto a metal block and a burning cloud of
// hydrogen and oxygen, after 30 frames.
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
// Builds several small scenes on one wall floor, steps the simulation through 30 frames while
// drawing each one, then saves a rectangle of the last picture as a PNG. BuildScene fills the
// simulation once, and the frame loop adds the later triggers: flame at the gas, a lit TNT
// particle and the lightning. Two flags gather sights that may be gone by the last frame, while
// Count on the final state covers the other checks.
constexpr int LEFT = 100, TOP = 200, WIDTH = 1400, HEIGHT = 580;
constexpr int FLOOR = 760; // the first wall row

int Put(Simulation &sim, int type, int x, int y)
{
    return sim.CreatePart(-1, x, y, type);
}

void Block(Simulation &sim, int type, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            Put(sim, type, x, y);
}

void BuildScene(Simulation &sim)
{
    for (int cx = LEFT / CELL; cx < (LEFT + WIDTH) / CELL; cx++)
        sim.wallMap[FLOOR / CELL][cx] = WL_WALL;
    // Both corners are inclusive, so this is a 100 by 100 block whose lowest row, 759, rests
    // directly on the floor.
    Block(sim, PT_BANG, 200, 660, 299, FLOOR - 1);
    Block(sim, PT_STNE, 450, 720, 549, FLOOR - 1);
    Put(sim, PT_BOMB, 500, 700);
    for (int x = 700; x <= 800; x += 20)
    {
        Put(sim, PT_FIRW, x, FLOOR - 1);
        Put(sim, PT_FIRE, x + 1, FLOOR - 1);
    }
    Block(sim, PT_METL, 950, 720, 1050, FLOOR - 1);
    for (int y = 450; y < 650; y++)
        for (int x = 1200; x < 1400; x++)
        {
            // One draw settles both questions: 0 to 29 gives hydrogen, 30 to 59 oxygen, and 60 to
            // 99 leaves the pixel empty, so about 40% of the cloud is gaps.
            const int r = RandomInt() % 100;
            if (r < 60)
                Put(sim, r < 30 ? PT_H2 : PT_O2, x, y);
        }
}

int Count(const Simulation &sim, int type)
{
    int count = 0;
    for (int i = 0; i <= sim.highestLiveIndex; i++)
        count += sim.parts[i].type == type;
    return count;
}

// Lights the TNT block at its highest-index particle.
void LightTnt(Simulation &sim)
{
    for (int i = sim.highestLiveIndex; i >= 0; i--)
        if (sim.parts[i].type == PT_BANG)
        {
            // A tmp of 1 is the ignited state, from which the TNT needs further updates to
            // explode, so frame 20 leaves enough of the 30 frames.
            sim.parts[i].tmp = 1;
            return;
        }
}

class ExplosivesAndGasesPictureTest : public testing::TestWithParam<int>
{
};

TEST_P(ExplosivesAndGasesPictureTest, ThirtyFramesOfExplosionsLightningAndBurningGasPng)
{
    auto sim = std::make_unique<Simulation>();
    // The seed must be set before BuildScene, which already draws random numbers for the gas.
    SimulationRandom().Seed(30);
    BuildScene(*sim);
    const int tnt = Count(*sim, PT_BANG);
    Canvas canvas;
    auto ren = std::make_unique<Renderer>(&canvas, sim.get());
    ren->forcedBands = GetParam();
    bool lightning = false, embers = false;
    for (int frame = 0; frame < 30; frame++)
    {
        if (frame == 12)
            for (int y = 540; y < 560; y++)
                sim->CreatePart(-3, 1200, y, PT_FIRE); // the cloud's left edge
        if (frame == 20)
            LightTnt(*sim);
        if (frame == 27)
            sim->CreatePart(-1, 1000, 300, PT_LIGH, 40);
        sim->BeginFrame();
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
        // The stroke itself counts as one PT_LIGH particle, so only a count above one proves a
        // bolt. Both flags are sticky: a single matching frame is enough.
        lightning |= Count(*sim, PT_LIGH) > 1;
        embers |= Count(*sim, PT_EMBR) > 0;
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
    }
    EXPECT_LT(Count(*sim, PT_BANG), tnt) << "the TNT goes off";
    EXPECT_EQ(Count(*sim, PT_BOMB), 0) << "the bomb goes off on the stone";
    EXPECT_TRUE(embers) << "bursts and blasts throw embers";
    EXPECT_TRUE(lightning) << "the stroke draws a bolt";
    EXPECT_GT(Count(*sim, PT_FIRE), 0) << "the gas cloud burns";
    const ImageBuffer part = FramePart(ren->frame, LEFT, TOP, WIDTH, HEIGHT);
    const std::string path = WritePng(part, "explosives-and-gases.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
INSTANTIATE_PICTURE_BANDS(ExplosivesAndGasesPictureTest);
} // namespace
