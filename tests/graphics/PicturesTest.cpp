// Pictures for a person to look at, written under the build folder: the font and the
// interface icons, and the rendered frame of a scene, whole and shrunk to a thumbnail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "PictureFiles.h"
#include "graphics/PictureBands.h"
#include "graphics/Canvas.h"
#include "graphics/Icons.h"
#include "graphics/Renderer.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
TEST(PicturesTest, TextAndIconsPng)
{
    Canvas canvas;
    canvas.Clear();
    canvas.DrawText(4, 4, "The quick brown fox jumps over the lazy dog. 0123456789 !?()[]{}<>+-*/=%&#@", 255,
                    255, 255, 255);
    canvas.DrawText(4, 16, "\bgGreen \brRed \bbBlue \x0F\xFF\x80\x20Orange\x0E back", 255, 255, 255, 255);
    for (int icon = IconOpen; icon <= IconGradient; icon++)
    {
        const int x = 4 + 24 * ((icon - 1) % 18), y = 34 + 24 * ((icon - 1) / 18);
        canvas.FillRect(x - 2, y - 2, 20, 18, 40, 40, 40, 255);
        canvas.DrawIcon(x, y, icon);
    }
    const ImageBuffer part = FramePart(canvas.GetFrame(), 0, 0, 480, 84);
    const std::string path = WritePng(part, "text-and-icons.png");
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    // The white line; the coloured words of the second; a drawing on every icon's ground.
    EXPECT_GT(CountColour(part, 0xFFFFFF, 4, 4, 470, 10), 300);
    EXPECT_GT(CountColour(part, 0xC0C0C0, 4, 16, 40, 10), 10) << "grey";
    EXPECT_GT(CountWhere(part, 4, 16, 200, 10, [](Pixel p) { return PixR(p) > 150 && PixG(p) < 100; }), 10);
    EXPECT_GT(CountWhere(part, 4, 16, 200, 10, [](Pixel p) { return PixB(p) > 150 && PixR(p) < 100; }), 10);
    for (int icon = IconOpen; icon <= IconGradient; icon++)
    {
        const int x = 4 + 24 * ((icon - 1) % 18), y = 34 + 24 * ((icon - 1) / 18);
        EXPECT_GT(CountOther(part, 0x282828, x - 2, y - 2, 20, 18), 3) << icon;
    }
}

// Walls around a box with a shelf, sand above water, lava, gas, hot metal, decorated
// dust and a portal orbit: one of everything the particle drawing shows.
void BuildScene(Simulation &sim)
{
    RandomGenerator random(2024);
    auto place = [&](int type, int x, int y)
    {
        const int i = sim.CreatePart(-1, x, y, type);
        return i >= 0 ? &sim.parts[i] : (Particle *)nullptr;
    };
    for (int cx = 0; cx < XCELLS; cx++)
        sim.wallMap[YCELLS - 1][cx] = WL_WALL;
    for (int cy = 0; cy < YCELLS; cy++)
        sim.wallMap[cy][0] = sim.wallMap[cy][XCELLS - 1] = WL_WALL;
    for (int y = 100; y < 300; y++)
        for (int x = 200; x < 700; x++)
            if (random.Next() % 100 < 60)
                place(PT_SAND, x, y);
    for (int y = 400; y < 600; y++)
        for (int x = 200; x < 700; x++)
            if (random.Next() % 100 < 70)
                place(PT_WATR, x, y);
    for (int y = 400; y < 600; y++)
        for (int x = 800; x < 1000; x++)
            if (Particle *lava = place(PT_LAVA, x, y))
                lava->life = (x - 800) * 2;
    for (int y = 100; y < 250; y++)
        for (int x = 800; x < 1000; x++)
            if (random.Next() % 100 < 20)
                place(PT_GAS, x, y);
    for (int y = 650; y < 750; y++)
        for (int x = 200; x < 700; x++)
            if (Particle *metal = place(PT_METL, x, y))
                metal->temp = 473.0f + float(x - 200) * 2.0f;
    for (int y = 650; y < 750; y++)
        for (int x = 800; x < 1000; x++)
            if (Particle *dust = place(PT_DUST, x, y))
                dust->dcolour = 0xFF000000u | (unsigned(x - 800) * 255 / 200 << 16) | (unsigned(y - 650) * 2);
}

// The scene stepped for a second of simulated time and rendered, made once for the
// pictures of it.
class ScenePicturesTest : public testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite()
    {
        sim = new Simulation();
        BuildScene(*sim);
        canvas = new Canvas();
        // Let the powders fall and the liquids spread.
        SimulationRandom().Seed(7);
        for (int frame = 0; frame < 60; frame++)
        {
            sim->BeginFrame();
            sim->UpdateParticleRange(0, NPART);
            sim->EndFrame();
        }
    }
    static void TearDownTestSuite()
    {
        delete canvas;
        delete sim;
        canvas = nullptr;
        sim = nullptr;
    }

    // The settled scene drawn three times in the test's band count.
    void SetUp() override
    {
        ren = std::make_unique<Renderer>(canvas, sim);
        ren->forcedBands = GetParam();
        for (int frame = 0; frame < 3; frame++)
        {
            ren->ClearScreen();
            ren->RenderSimulation();
            ren->FinishFrame();
        }
    }

    static Simulation *sim;
    static Canvas *canvas;
    std::unique_ptr<Renderer> ren;
};

Simulation *ScenePicturesTest::sim = nullptr;
Canvas *ScenePicturesTest::canvas = nullptr;

TEST_P(ScenePicturesTest, FramePngOfAScene)
{
    std::unique_ptr<ImageBuffer> image(ren->DumpFrame());
    const std::string path = WritePng(*image, "frame.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    EXPECT_EQ(ren->GetPixel(300, 200) == 0, sim->pmap[200][300] == 0);
}

// The whole window frame shrunk as thumbnails are: the resampler on the left, nearest
// neighbour on the right, a 4-pixel gap between.
TEST_P(ScenePicturesTest, ResampledPngOfTheScene)
{
    const int w = 200, h = 116;
    std::unique_ptr<Pixel[]> resampled(Canvas::ResampleImage(canvas->GetFrame(), WINDOWW, WINDOWH, w, h));
    std::unique_ptr<Pixel[]> nearest(Canvas::ResampleNearest(canvas->GetFrame(), WINDOWW, WINDOWH, w, h));
    ASSERT_NE(resampled, nullptr);
    ASSERT_NE(nearest, nullptr);
    ImageBuffer sideBySide(2 * w + 4, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            sideBySide.Buffer[y * sideBySide.Width + x] = resampled[y * w + x];
            sideBySide.Buffer[y * sideBySide.Width + w + 4 + x] = nearest[y * w + x];
        }
    const std::string path = WritePng(sideBySide, "resampled.png");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // The filtered shrink is smoother: neighbouring pixels differ less than the sampled ones.
    auto roughness = [&](const Pixel *image)
    {
        long long total = 0;
        for (int y = 0; y < h; y++)
            for (int x = 1; x < w; x++)
                total += std::abs(PixG(image[y * w + x]) - PixG(image[y * w + x - 1]));
        return total;
    };
    EXPECT_LT(roughness(resampled.get()), roughness(nearest.get()));
}
INSTANTIATE_PICTURE_BANDS(ScenePicturesTest);
} // namespace
