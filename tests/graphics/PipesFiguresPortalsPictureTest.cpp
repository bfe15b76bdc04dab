// A picture for a person to look at: a built pipe carrying SAND from a box into a
// portal, the SAND leaving the other portal into a second box, and a stick figure on
// its spawn point with a fighter beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "PictureFiles.h"
#include "graphics/Canvas.h"
#include "graphics/PictureBands.h"
#include "graphics/Renderer.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
struct Scene
{
    std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    Canvas canvas;
    std::unique_ptr<Renderer> ren = std::make_unique<Renderer>(&canvas, sim.get());

    void Frames(int n)
    {
        for (int k = 0; k < n; k++)
        {
            sim->BeginFrame();
            sim->UpdateParticleRange(0, NPART);
            sim->EndFrame();
        }
    }

    void WallBox(int x1, int y1, int x2, int y2)
    {
        for (int cx = x1 / CELL; cx <= x2 / CELL; cx++)
            for (int cy = y1 / CELL; cy <= y2 / CELL; cy++)
                sim->wallMap[cy][cx] = WL_WALL;
    }

    // The two sides of a box of DMND from (x1, y1) down to (x2, y2), and its floor.
    void DiamondBox(int x1, int y1, int x2, int y2, bool floor)
    {
        for (int y = y1; y <= y2; y++)
        {
            sim->CreatePart(-1, x1, y, PT_DMND);
            sim->CreatePart(-1, x2, y, PT_DMND);
        }
        for (int x = x1; floor && x <= x2; x++)
            sim->CreatePart(-1, x, y2, PT_DMND);
    }

    void Erase(int x, int y)
    {
        if (sim->pmap[y][x])
            sim->KillPart(ID(sim->pmap[y][x]));
    }

    int Count(int type, int x1, int y1, int x2, int y2) const
    {
        int count = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                count += TYP(sim->pmap[y][x]) == type;
        return count;
    }
};

class PipesFiguresPortalsPictureTest : public testing::TestWithParam<int>
{
};

TEST_P(PipesFiguresPortalsPictureTest, PipeIntoPortalAndFigures)
{
    SimulationRandom().Seed(77);
    Scene scene;
    scene.ren->forcedBands = GetParam();
    Simulation &sim = *scene.sim;

    // The pipe ends beside a PRTI; the PRTO on the same channel hangs over a box.
    ASSERT_GE(sim.CreatePart(-1, 101, 120, PT_PRTI), 0);
    ASSERT_GE(sim.CreatePart(-1, 220, 110, PT_PRTO), 0);
    for (int x = 60; x <= 100; x++)
        ASSERT_GE(sim.CreatePart(-1, x, 120, PT_PIPE), 0);
    scene.Frames(60);
    // A first exit beside the portal builds the pipe from there, so that what it
    // carries flows that way; then the exit is closed again.
    scene.Erase(100, 121);
    scene.Frames(200);
    for (int x = 60; x <= 100; x++)
        EXPECT_GE(sim.parts[ID(sim.pmap[120][x])].ctype, 2) << "built at " << x;
    ASSERT_GE(sim.CreatePart(-1, 100, 121, PT_BRCK), 0);

    // A box of sand over an opening at the far end, a box under the exit portal.
    for (int x = 59; x <= 61; x++)
        for (int y = 118; y <= 119; y++)
            scene.Erase(x, y);
    scene.DiamondBox(57, 70, 63, 123, false);
    for (int y = 72; y <= 117; y++)
        for (int x = 58; x <= 62; x++)
            sim.CreatePart(-1, x, y, PT_SAND);
    scene.DiamondBox(200, 118, 240, 170, true);

    // A figure on its spawn point on a floor, a fighter beside it.
    scene.WallBox(110, 184, 211, 187);
    scene.WallBox(110, 160, 113, 187);
    scene.WallBox(208, 160, 211, 187);
    ASSERT_GE(sim.CreatePart(-1, 140, 170, PT_STKM), 0);
    sim.player.element = PT_DUST;
    ASSERT_GE(sim.CreatePart(-1, 165, 170, PT_FIGH), 0);
    scene.Frames(300);

    EXPECT_GT(scene.Count(PT_SAND, 200, 112, 239, 171), 0) << "sand came out of the exit portal";
    EXPECT_TRUE(sim.player.spawned);
    EXPECT_EQ(sim.fighterCount, 1);

    scene.ren->mousePosition = ui::Point(-100, -100);
    scene.ren->ClearScreen();
    scene.ren->RenderSimulation();
    scene.ren->FinishFrame();
    // Doubled, so that the legs and the pipe's phases can be made out.
    const ImageBuffer part = FramePart(scene.ren->frame, 30, 50, 240, 150);
    ImageBuffer doubled(2 * part.Width, 2 * part.Height);
    for (int y = 0; y < doubled.Height; y++)
        for (int x = 0; x < doubled.Width; x++)
            doubled.Buffer[y * doubled.Width + x] = part.Buffer[(y / 2) * part.Width + x / 2];
    const std::string path = WritePng(doubled, "pipes-figures-portals.png");
    EXPECT_GT(std::filesystem::file_size(path), 500u);
}
INSTANTIATE_PICTURE_BANDS(PipesFiguresPortalsPictureTest);
} // namespace
