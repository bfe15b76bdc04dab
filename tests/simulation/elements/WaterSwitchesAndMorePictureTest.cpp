// A picture for a person to look at: build/water-switches-and-more.png, 60 frames into a
// scene of water on fire, a wire loop, linked transmitters, a sensor and a store, virus in
// sand, light trails, charged vibranium, warp, burning wood with vine, glowing tungsten
// and a thunder strike.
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
class WaterSwitchesAndMorePictureTest : public ElectricityTest, public testing::WithParamInterface<int>
{
protected:
    static void Block(int type, int x1, int x2, int y1, int y2, float temperature = -1.0f)
    {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
            {
                const int i = Place(type, x, y);
                if (temperature >= 0.0f)
                    P(i).temp = temperature;
            }
    }

    static int CountOf(int type)
    {
        int n = 0;
        for (int i = 0; i <= sim->highestLiveIndex; i++)
            n += P(i).type == type;
        return n;
    }

    static void BuildScene()
    {
        for (int cx = 5; cx < 180; cx++)
            SetWall(cx, 46, WL_WALL);

        // Water poured onto burning wood.
        Block(PT_WOOD, 30, 70, 170, 182);
        Block(PT_FIRE, 30, 70, 160, 169);
        Block(PT_WATR, 35, 65, 110, 135);

        // A wire-world loop with one electron.
        for (int x = 90; x < 110; x++)
            for (int y = 40; y < 52; y++)
                if ((x == 90 || x == 109) != (y == 40 || y == 51))
                    Place(PT_WIRE, x, y);
        At(100, 40).ctype = 1;
        At(99, 40).ctype = 2;

        // Two transmitters: a battery's sparks reach the second across the gap.
        Place(PT_BTRY, 140, 60);
        Block(PT_METL, 141, 148, 60, 60);
        Place(PT_WIFI, 149, 60);
        Place(PT_WIFI, 190, 60);
        Block(PT_PSCN, 191, 193, 60, 60);
        Block(PT_METL, 194, 215, 60, 60);

        // A sensor beside hot diamond sparks its metal; a store holds water.
        Place(PT_TSNS, 240, 60);
        Block(PT_METL, 241, 260, 60, 60);
        Block(PT_DMND, 236, 244, 64, 66, 1000.0f);
        Place(PT_STOR, 280, 60);
        Place(PT_WATR, 281, 58);

        // Virus spreading through a pile of sand.
        Block(PT_SAND, 320, 370, 150, 182);
        Place(PT_VIRS, 345, 165);

        // Light trails.
        for (const auto &[x, y] : {std::pair{420, 50}, std::pair{440, 90}, std::pair{470, 130}})
            sim->CreatePart(-1, x, y, PT_TRON);

        // Vibranium charging, fully charged and counting down.
        Block(PT_VIBR, 500, 510, 50, 60);
        for (int y = 50; y <= 60; y++)
            for (int x = 500; x <= 510; x++)
                At(x, y).tmp = x < 505 ? 600 : 1001;

        // Warp over dust.
        Block(PT_DUST, 540, 565, 165, 182);
        Block(PT_WARP, 545, 560, 155, 164);

        // Burning wood grown over with vine.
        Block(PT_WOOD, 590, 630, 150, 182);
        Place(PT_VINE, 610, 149);
        Place(PT_VINE, 589, 160);
        Block(PT_FIRE, 625, 630, 145, 149);

        // Glowing tungsten and a thunder bolt above metal.
        Block(PT_TUNG, 650, 665, 60, 80, 3300.0f);
        Block(PT_METL, 675, 695, 170, 182);
        Place(PT_THDR, 685, 165);
    }
};

TEST_P(WaterSwitchesAndMorePictureTest, SceneAfter60Frames)
{
    BuildScene();
    Frames(60);

    auto canvas = std::make_unique<Canvas>();
    Renderer ren(canvas.get(), sim);
    ren.forcedBands = GetParam();
    ren.ClearScreen();
    ren.RenderSimulation();
    ren.FinishFrame();
    const ImageBuffer part = FramePart(ren.frame, 20, 20, 700, 170);
    const std::string path = WritePng(part, "water-switches-and-more.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // What a person should see.
    EXPECT_GT(CountOf(PT_VRSS) + CountOf(PT_VIRS), 5);
    EXPECT_GT(CountOf(PT_TRON), 3);
    EXPECT_EQ(CountOf(PT_THDR), 0);
    EXPECT_GT(CountOf(PT_PLNT), 0);
    EXPECT_GT(CountOf(PT_TUNG), 0);
    int heads = 0;
    for (int i = 0; i <= sim->highestLiveIndex; i++)
        heads += P(i).type == PT_WIRE && P(i).ctype == 1;
    EXPECT_EQ(heads, 1);
}
INSTANTIATE_PICTURE_BANDS(WaterSwitchesAndMorePictureTest);
} // namespace
