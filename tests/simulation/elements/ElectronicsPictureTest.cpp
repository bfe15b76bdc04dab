// A picture of running circuits for a person to look at: build/electronics.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "graphics/PictureBands.h"
#include "graphics/Renderer.h"
#include "simulation/elements/ElectricityFixture.h"

namespace
{
class ElectronicsPictureTest : public ElectricityTest, public testing::WithParamInterface<int>
{
protected:
    static void Row(int type, int x1, int x2, int y)
    {
        for (int x = x1; x <= x2; x++)
            Place(type, x, y);
    }

    static void Block(int type, int x1, int x2, int y1, int y2)
    {
        for (int y = y1; y <= y2; y++)
            Row(type, x1, x2, y);
    }

    // Each circuit sits in its own column; a battery at the left end drives it.
    static void BuildCircuits()
    {
        // A battery wire through silicon, the instant conductor and back into metal.
        Place(PT_BTRY, 40, 60);
        Row(PT_METL, 41, 80, 60);
        Row(PT_PSCN, 81, 100, 60);
        Row(PT_INST, 101, 140, 60);
        Row(PT_NSCN, 141, 160, 60);
        Row(PT_METL, 161, 200, 60);

        // Electrodes: a battery sparks one, which arcs to the other.
        Place(PT_BTRY, 260, 40);
        Row(PT_ETRD, 261, 262, 40);
        Row(PT_ETRD, 261, 262, 80);

        // A liquid-crystal panel charged through silicon.
        Place(PT_BTRY, 320, 60);
        Place(PT_PSCN, 321, 60);
        Block(PT_LCRY, 322, 361, 45, 75);

        // A pump block, kept on by a silicon spark.
        Place(PT_BTRY, 400, 60);
        Place(PT_PSCN, 401, 60);
        Block(PT_PUMP, 403, 430, 50, 70);

        // A detector seeing photons of a clone and colouring its filter line.
        const int detector = Place(PT_DTEC, 500, 60);
        P(detector).tmp2 = 10;
        P(detector).ctype = PT_DMND;
        const int clone = Place(PT_PCLN, 506, 66);
        P(clone).ctype = PT_PHOT;
        P(clone).life = 10;
        Row(PT_FILT, 460, 499, 60);

        // A ray emitter fed by a battery, its ray stopped by a metal post.
        Place(PT_BTRY, 560, 60);
        Place(PT_METL, 561, 60);
        Place(PT_ARAY, 562, 60);
        Row(PT_METL, 680, 680, 60);
        Place(PT_METL, 680, 59);
        Place(PT_METL, 680, 61);
    }
};

TEST_P(ElectronicsPictureTest, CircuitsAfter40Frames)
{
    BuildCircuits();
    Frames(40);
    EXPECT_GT(sim->elementCount[PT_SPRK] + sim->elementCount[PT_BRAY], 0);

    auto canvas = std::make_unique<Canvas>();
    Renderer ren(canvas.get(), sim);
    ren.forcedBands = GetParam();
    ren.ClearScreen();
    ren.RenderSimulation();
    ren.FinishFrame();
    const ImageBuffer part = FramePart(ren.frame, 20, 20, 700, 80);
    const std::string path = WritePng(part, "electronics.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // What a person should see: a charged panel, a pump block on, a coloured filter
    // line and ray points.
    EXPECT_EQ(At(340, 60).tmp, 3);
    EXPECT_EQ(At(415, 60).life, 10);
    EXPECT_NE(At(480, 60).ctype, 0);
    EXPECT_EQ(TypeAt(600, 60), PT_BRAY);
}
INSTANTIATE_PICTURE_BANDS(ElectronicsPictureTest);
} // namespace
