// Pictures of the save renderer for a person to look at, written under the build folder: a stepped
// scene's thumbnail with fire, a hand-made legacy save, and a stamp turned a quarter.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "PictureFiles.h"
#include "client/LegacySaveWriter.h"
#include "graphics/SaveRenderer.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
using Picture = std::unique_ptr<ImageBuffer>;

// A box of walls with burning wood, lava under water, sand and decorated dust.
void BuildScene(Simulation &sim)
{
    // A generator of its own with a fixed seed puts the gaps in fire and sand at the same places
    // on every run.
    RandomGenerator random(99);
    auto place = [&](int type, int x, int y) -> Particle *
    {
        // CreatePart gives a negative index when it places nothing. That becomes a null pointer,
        // which callers must check before changing the particle.
        const int i = sim.CreatePart(-1, x, y, type);
        return i >= 0 ? &sim.parts[i] : nullptr;
    };
    // Wall positions are in cells of 4 pixels, particle positions in pixels. The box spans cells
    // 20 to 179 across and 20 to 100 down, with a floor and two sides but no top.
    for (int cx = 20; cx < 180; cx++)
        sim.wallMap[100][cx] = WL_WALL;
    for (int cy = 20; cy <= 100; cy++)
        sim.wallMap[cy][20] = sim.wallMap[cy][179] = WL_WALL;
    for (int y = 300; y < 400; y++)
        for (int x = 100; x < 250; x++)
            place(PT_WOOD, x, y);
    for (int y = 280; y < 300; y++)
        for (int x = 100; x < 250; x++)
            if (random.Next() % 100 < 50)
                if (Particle *fire = place(PT_FIRE, x, y))
                    fire->life = 120;
    for (int y = 250; y < 400; y++)
        for (int x = 300; x < 450; x++)
            place(y < 340 ? PT_WATR : PT_LAVA, x, y);
    for (int y = 120; y < 220; y++)
        for (int x = 500; x < 700; x++)
            if (random.Next() % 100 < 60)
                place(PT_SAND, x, y);
    // Red runs from 0 to 199 * 255 / 200 = 253 across, green from 0 to 69 * 3 = 207 down. Both
    // stay within their byte, so neither spills into the channel above, and the alpha stays 0xFF.
    for (int y = 330; y < 400; y++)
        for (int x = 500; x < 700; x++)
            if (Particle *dust = place(PT_DUST, x, y))
                dust->dcolour =
                    0xFF000000u | (unsigned(x - 500) * 255 / 200 << 16) | (unsigned(y - 330) * 3 << 8);
    sim.signs.emplace_back("thumbnail", 120, 100, 0);
}

TEST(SaveRendererPicturesTest, ThumbnailOfASteppedScene)
{
    auto sim = std::make_unique<Simulation>();
    BuildScene(*sim);
    // Seeded after the scene is built, so the stepping starts from the same random state however
    // much the building drew.
    SimulationRandom().Seed(11);
    for (int frame = 0; frame < 40; frame++)
    {
        sim->BeginFrame();
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
    }
    // The corners are the outer pixels of the wall box: 20 * 4 = 80, 179 * 4 + 3 = 719 and 100 * 4
    // + 3 = 403. That makes 640 × 324 pixels.
    std::unique_ptr<GameSave> save(sim->SaveArea(80, 80, 719, 403, true));
    Picture picture(SaveRenderer::Instance().Render(save.get(), true, true));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 640);
    // file_size throws when the file does not exist, so this also checks that it was written. The
    // lower bound only rules out a nearly empty file; the look is left to a person.
    EXPECT_GT(std::filesystem::file_size(WritePng(*picture, "thumbnail.png")), 1000u);

    // The same area turned a quarter, as a stamp being placed.
    save->Transform({0, -1, 1, 0}, MakeVector(0, 0));
    // The quarter turn swaps the axes, so the picture should be 324 wide and 640 high.
    Picture turned(SaveRenderer::Instance().Render(save.get(), true, false));
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->Width, picture->Height);
    EXPECT_EQ(turned->Height, picture->Width);
    EXPECT_GT(std::filesystem::file_size(WritePng(*turned, "transformed-stamp.png")), 1000u);
}

TEST(SaveRendererPicturesTest, HandMadeLegacySave)
{
    using namespace legacytest;
    LegacySave legacy;
    legacy.magic = "fuC";
    legacy.version = 45;
    legacy.width = 60;
    legacy.height = 40;
    legacy.walls.assign(60 * 40, 0);
    for (int x = 0; x < 60; x++)
        legacy.walls[39 * 60 + x] = 1; // old wall number 1: WALL
    for (int y = 0; y < 40; y++)
        legacy.walls[y * 60] = legacy.walls[y * 60 + 59] = 1;
    // The wall and its fan entry must use the same index, here that of cell (10, 30), or the
    // velocity would belong to another cell.
    legacy.walls[30 * 60 + 10] = 127; // a fan blowing right
    legacy.fans[30 * 60 + 10] = {191, 127};
    for (int y = 100; y < 150; y++)
        for (int x = 20; x < 220; x++)
        {
            // Bands 20 pixels wide: x 20 to 39 is sand, 40 to 59 water, and so on in turn.
            LegacyParticle p = Part((x / 20) % 2 ? PT_SAND : PT_WATR, x, y);
            p.temperature = 7; // × 39 in "fuC"
            legacy.particles.push_back(p);
        }
    for (int y = 40; y < 60; y++)
        for (int x = 60; x < 100; x++)
        {
            LegacyParticle p = Part(80, x, y); // an old life type: LIFE
            legacy.particles.push_back(p);
        }
    legacy.signs = {LegacySign{20, 20, 0, Text("legacy fuC v45")}};
    // Captures what the parser prints, to keep it out of the test output.
    testing::internal::CaptureStdout();
    GameSave save(legacy.File());
    testing::internal::GetCapturedStdout();
    Picture picture(SaveRenderer::Instance().Render(&save, true, true));
    ASSERT_TRUE(picture);
    // 60 × 40 cells at 4 pixels each.
    EXPECT_EQ(picture->Width, 240);
    EXPECT_EQ(picture->Height, 160);
    EXPECT_GT(std::filesystem::file_size(WritePng(*picture, "legacy-save.png")), 200u);
}
} // namespace
