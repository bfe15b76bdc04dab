// The liquids and powders with behaviour of their own, stepped and drawn by the real
// simulation and renderer: soap bond lines, and a picture for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "PictureFiles.h"
#include "RendererScene.h"
#include "graphics/Canvas.h"
#include "graphics/PictureBands.h"
#include "graphics/Renderer.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
using SoapBondLinesTest = RendererScene;

TEST_F(SoapBondLinesTest, ABondedSoapParticleIsJoinedToItsPartnerByALine)
{
    for (const bool bonded : {false, true})
    {
        SCOPED_TRACE(bonded);
        canvas->Clear();
        ren = std::make_unique<Renderer>(canvas, sim);
        Particle &a = Place(PT_SOAP, 100.0f, 100.0f);
        Particle &b = Place(PT_SOAP, 130.0f, 100.0f);
        a.ctype = bonded ? 1 | 2 : 1;
        a.tmp = IndexOf(b);
        ren->RenderParticles();
        for (const int x : {110, 115, 120})
            EXPECT_EQ(At(x, 100) != 0, bonded) << x;
        RemoveParticles();
    }
}

// Walls around compartments 180 pixels wide, each with one of the scenes.
class LiquidsAndPowdersScene
{
public:
    explicit LiquidsAndPowdersScene(Simulation &sim) : sim(sim) {}

    void Build()
    {
        for (int k = 0; k <= 8; k++)
            for (int cy = 50; cy <= 150; cy++)
                sim.wallMap[cy][Left(k) / CELL - 1] = WL_WALL;
        for (int cx = Left(0) / CELL - 1; cx <= Left(8) / CELL - 1; cx++)
            sim.wallMap[150][cx] = WL_WALL;

        // Soap in stirred air.
        Block(0, 420, 480, PT_SOAP, 100);
        // Acid poured onto stone.
        Block(1, 500, 600, PT_STNE, 100);
        Block(1, 420, 480, PT_ACID, 100);
        // Gel under water.
        Block(2, 540, 600, PT_GEL, 100);
        Block(2, 420, 540, PT_WATR, 90);
        // Mercury in a hot and a cold bath.
        Bath(3, 2000.0f);
        Bath(4, 150.0f);
        // Glow, pressed from above.
        Block(5, 480, 600, PT_GLOW, 100);
        // Bizarre paint on water.
        Block(6, 500, 600, PT_WATR, 100);
        for (Particle *p : Block(6, 470, 500, PT_BIZR, 40))
            p->dcolour = 0xFFFF2020;
        // Freeze powder sprinkled on water.
        Block(7, 500, 600, PT_WATR, 100);
        Block(7, 450, 500, PT_FRZZ, 30);
    }

    // Air that keeps moving: the soap compartment stirred, the glow pressed.
    void Stir(int frame)
    {
        for (int cy = 100; cy < 150; cy++)
            for (int cx = Left(0) / CELL; cx < Left(1) / CELL - 1; cx++)
            {
                sim.pressure[cy][cx] = (frame + cx + cy) % 8 < 4 ? 1.5f : -1.5f;
                sim.velocityX[cy][cx] = cx % 10 < 5 ? 1.0f : -1.0f;
            }
        for (int cy = 118; cy < 150; cy++)
            for (int cx = Left(5) / CELL; cx < Left(6) / CELL - 1; cx++)
                sim.pressure[cy][cx] = 2.0f + float(cx % 20) * 0.4f;
    }

private:
    static int Left(int k) { return 40 + 190 * k; }

    // Rows top..bottom - 1 across compartment k, each pixel filled with the chance.
    std::vector<Particle *> Block(int k, int top, int bottom, int type, int percent)
    {
        std::vector<Particle *> made;
        for (int y = top; y < bottom; y++)
            for (int x = Left(k) + 2; x < Left(k) + 184; x++)
                if (RandomInt() % 100 < percent)
                {
                    const int i = sim.CreatePart(-1, x, y, type);
                    if (i >= 0)
                        made.push_back(&sim.parts[i]);
                }
        return made;
    }

    // A diamond tub at the temperature with mercury at the same temperature inside.
    void Bath(int k, float temp)
    {
        const int left = Left(k) + 10, right = Left(k) + 160;
        for (int y = 450; y < 600; y++)
            for (int x = left; x < right; x++)
            {
                const bool wall = x < left + 8 || x >= right - 8 || y >= 590;
                const int type = wall ? PT_DMND : y >= 560 ? PT_MERC : 0;
                if (!type)
                    continue;
                const int i = sim.CreatePart(-1, x, y, type);
                if (i >= 0)
                    sim.parts[i].temp = temp;
            }
    }

    Simulation &sim;
};

class LiquidsAndPowdersPicture : public testing::TestWithParam<int>
{
};

TEST_P(LiquidsAndPowdersPicture, SixtyFramesOfEachScene)
{
    auto sim = std::make_unique<Simulation>();
    SimulationRandom().Seed(31);
    LiquidsAndPowdersScene scene(*sim);
    scene.Build();
    int mercury = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        mercury += sim->parts[i].type == PT_MERC ? 1 + sim->parts[i].tmp : 0;
    for (int frame = 0; frame < 60; frame++)
    {
        scene.Stir(frame);
        sim->BeginFrame();
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
    }

    Canvas canvas;
    auto ren = std::make_unique<Renderer>(&canvas, sim.get());
    ren->forcedBands = GetParam();
    for (int frame = 0; frame < 3; frame++)
    {
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
    }
    std::unique_ptr<ImageBuffer> image(ren->DumpFrame());
    const std::string path = WritePng(*image, "liquids-and-powders.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // What a person should see, counted: bubbles formed, stone eaten, water soaked up,
    // paint spread, water frozen, and mercury grown in the hot bath.
    int bonded = 0, wetGel = 0, painted = 0, frozen = 0, mercuryAfter = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
    {
        const Particle &p = sim->parts[i];
        bonded += p.type == PT_SOAP && (p.ctype & 6);
        wetGel += p.type == PT_GEL && p.tmp > 0;
        painted += p.type == PT_WATR && p.dcolour;
        frozen += p.type == PT_FRZW || (p.type == PT_ICEI && p.ctype == PT_FRZW);
        mercuryAfter += p.type == PT_MERC ? 1 + p.tmp : 0;
    }
    EXPECT_GT(bonded, 0);
    EXPECT_GT(wetGel, 0);
    EXPECT_GT(painted, 0);
    EXPECT_GT(frozen, 0);
    EXPECT_EQ(mercuryAfter, mercury);
    EXPECT_GT(sim->elementCount[PT_ACID], 0);
}
INSTANTIATE_PICTURE_BANDS(LiquidsAndPowdersPicture);
} // namespace
