// Pictures of the renderer's passes for a person to look at, written under the build
// folder: every wall look, the wall icons, the four air displays, a burning scene and
// the overlays (signs and the zoom window).
#include <gtest/gtest.h>

#include <cmath>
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

    void Frame()
    {
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
    }
    void Step()
    {
        sim->BeginFrame();
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
    }
};

void Write(const ImageBuffer &image, const char *name)
{
    const std::string path = WritePng(image, name);
    EXPECT_GT(std::filesystem::file_size(path), 500u) << name;
}

// Nearest-neighbour copy of a w × h block of the frame at (x, y), scaled by 1/shrink,
// into the image at (ox, oy).
void PasteShrunk(ImageBuffer &image, const Pixel *frame, int x, int y, int w, int h, int shrink, int ox,
                 int oy)
{
    for (int row = 0; row < h / shrink; row++)
        for (int column = 0; column < w / shrink; column++)
            image.Buffer[(oy + row) * image.Width + ox + column] =
                frame[(y + row * shrink) * WINDOWW + x + column * shrink];
}

// One row per wall type: plain, charged, and both again under the blob look; below, a
// field of streamlines in a vortex.
class RendererPicturesTest : public testing::TestWithParam<int>
{
};

TEST_P(RendererPicturesTest, WallsPng)
{
    Scene scene;
    scene.ren->forcedBands = GetParam();
    Simulation &sim = *scene.sim;
    for (int t = 1; t < UI_WALLCOUNT; t++)
        for (int variant = 0; variant < 2; variant++)
            for (int cy = 0; cy < 3; cy++)
                for (int cx = 0; cx < 6; cx++)
                {
                    const int x = 4 + variant * 8 + cx, y = 3 + (t - 1) * 5 + cy;
                    sim.wallMap[y][x] = (unsigned char)t;
                    sim.electricityMap[y][x] = variant ? 16 : 0;
                }
    for (int cy = 0; cy < 50; cy++)
        for (int cx = 40; cx < 120; cx++)
        {
            const float dx = float(cx - 80), dy = float(cy - 25);
            sim.velocityX[cy][cx] = -dy * 0.3f;
            sim.velocityY[cy][cx] = dx * 0.3f;
            if (cx % 10 == 0 && cy % 8 == 4)
                sim.wallMap[cy][cx] = WL_STREAM;
        }
    scene.ren->SetRenderModes({RENDER_BASC, RENDER_FIRE});
    scene.Frame();
    ImageBuffer image(560, 360);
    PasteShrunk(image, scene.canvas.GetFrame(), 0, 0, 80, 360, 1, 0, 0);
    PasteShrunk(image, scene.canvas.GetFrame(), 160, 0, 320, 200, 1, 240, 0);
    scene.ren->SetRenderModes({RENDER_BLOB, RENDER_FIRE});
    scene.Frame();
    PasteShrunk(image, scene.canvas.GetFrame(), 0, 0, 80, 360, 1, 100, 0);
    Write(image, "walls.png");
    // Nearly every wall type shows in both looks; the gap between the looks stays black;
    // the streamlines draw in the vortex.
    int shown = 0, blobShown = 0;
    for (int t = 1; t < UI_WALLCOUNT; t++)
    {
        const int y = (3 + (t - 1) * 5) * CELL;
        shown += CountOther(image, 0, 4 * CELL, y, 14 * CELL, 3 * CELL) > 0;
        blobShown += CountOther(image, 0, 100 + 4 * CELL, y, 14 * CELL, 3 * CELL) > 0;
    }
    EXPECT_GE(shown, UI_WALLCOUNT - 3);
    EXPECT_GE(blobShown, UI_WALLCOUNT - 3);
    EXPECT_EQ(CountOther(image, 0, 80, 0, 20, 360), 0);
    EXPECT_GT(CountOther(image, 0, 240, 0, 320, 200), 200);
}

TEST_P(RendererPicturesTest, WallIconsPng)
{
    constexpr int SCALE = 4, W = 26, H = 14;
    ImageBuffer image(6 * (W * SCALE + 8), 3 * (H * SCALE + 8));
    for (int t = 0; t < UI_WALLCOUNT; t++)
    {
        std::unique_ptr<ImageBuffer> icon(Renderer::WallIcon(t, W, H));
        ASSERT_TRUE(icon);
        const int ox = 4 + (t % 6) * (W * SCALE + 8), oy = 4 + (t / 6) * (H * SCALE + 8);
        for (int y = 0; y < H * SCALE; y++)
            for (int x = 0; x < W * SCALE; x++)
                image.Buffer[(oy + y) * image.Width + ox + x] = icon->Buffer[(y / SCALE) * W + x / SCALE];
    }
    Write(image, "wall-icons.png");
    // A drawing in nearly every icon's place.
    int drawn = 0;
    for (int t = 0; t < UI_WALLCOUNT; t++)
        drawn += CountOther(image, 0, 4 + (t % 6) * (W * SCALE + 8), 4 + (t / 6) * (H * SCALE + 8), W * SCALE,
                            H * SCALE) > 50;
    EXPECT_GE(drawn, UI_WALLCOUNT - 2);
}

// Pressure blobs released into walled air and stepped, with a hot and a cold spot; the
// four displays side by side at half size.
TEST_P(RendererPicturesTest, AirPng)
{
    Scene scene;
    scene.ren->forcedBands = GetParam();
    Simulation &sim = *scene.sim;
    sim.aheatEnable = 1;
    for (int cy = 60; cy < 160; cy++)
        sim.wallMap[cy][200] = WL_WALL;
    for (int cy = 0; cy < YCELLS; cy++)
        for (int cx = 0; cx < XCELLS; cx++)
        {
            const float a = std::hypot(float(cx - 100), float(cy - 110)),
                        b = std::hypot(float(cx - 300), float(cy - 60));
            sim.pressure[cy][cx] = a < 20 ? 200.0f : b < 15 ? -150.0f : 0.0f;
            sim.ambientHeat[cy][cx] = a < 30 ? 3000.0f : b < 25 ? 10.0f : 295.15f;
        }
    for (int k = 0; k < 40; k++)
        sim.BeginFrame();
    ImageBuffer image(XRES, YRES);
    const unsigned displays[] = {DISPLAY_AIRP, DISPLAY_AIRV, DISPLAY_AIRH, DISPLAY_AIRC};
    for (int d = 0; d < 4; d++)
    {
        scene.ren->SetDisplayModes({displays[d]});
        scene.Frame();
        PasteShrunk(image, scene.canvas.GetFrame(), 0, 0, XRES, YRES, 2, (d % 2) * XRES / 2,
                    (d / 2) * YRES / 2);
    }
    Write(image, "air.png");
    // Each display shows the high-pressure, hot blob at cell (100, 110), that is (200, 220)
    // of its half-size quarter, and leaves the untouched air of the far corner alike.
    for (int d = 0; d < 4; d++)
    {
        const int ox = (d % 2) * XRES / 2, oy = (d / 2) * YRES / 2;
        const Pixel corner = RgbAt(image, ox + 700, oy + 400);
        EXPECT_GT(CountOther(image, corner, ox + 190, oy + 210, 20, 20), 200) << d;
    }
}

TEST_P(RendererPicturesTest, FirePng)
{
    Scene scene;
    scene.ren->forcedBands = GetParam();
    Simulation &sim = *scene.sim;
    SimulationRandom().Seed(11);
    for (int cx = 0; cx < XCELLS; cx++)
        sim.wallMap[YCELLS - 1][cx] = WL_WALL;
    for (int y = 700; y < 890; y++)
        for (int x = 300; x < 1300; x++)
        {
            if (RandomInt() % 100 < 30)
                sim.CreatePart(-1, x, y, x < 800 ? PT_WOOD : PT_COAL);
        }
    for (int y = 640; y < 700; y++)
        for (int x = 300; x < 1300; x++)
            if (RandomInt() % 100 < 25)
                sim.CreatePart(-1, x, y, PT_FIRE);

    for (int y = 300; y < 360; y++)
        for (int x = 1000; x < 1100; x++)
            if (RandomInt() % 100 < 40)
                sim.CreatePart(-1, x, y, PT_PLSM);
    for (int frame = 0; frame < 30; frame++)
    {
        scene.Step();
        scene.Frame();
    }
    std::unique_ptr<ImageBuffer> image(scene.ren->DumpFrame());
    Write(*image, "fire.png");
    // Warm, bright fire over the fuel, and nothing far above it at the left.
    const auto warm = [](Pixel p) { return PixR(p) > 150 && PixR(p) > PixB(p) + 50; };
    EXPECT_GT(CountWhere(*image, 300, 560, 1000, 340, warm), 2000);
    EXPECT_EQ(CountOther(*image, 0, 0, 0, 250, 250), 0);
}

TEST_P(RendererPicturesTest, OverlaysPng)
{
    Scene scene;
    scene.ren->forcedBands = GetParam();
    Simulation &sim = *scene.sim;
    for (int y = 300; y < 600; y++)
        for (int x = 200; x < 800; x++)
            if ((x / 20 + y / 20) % 2)
                sim.CreatePart(-1, x, y, PT_DUST);
    sim.signs = {Sign("Plain sign", 300, 200, 0),
                 Sign("{b|Button}", 500, 200, 1),
                 Sign("{c:123|Save link}", 700, 200, 2),
                 Sign("{t:42|Thread}", 300, 10, 0),
                 Sign("{s:sand|Search}", 500, 10, 1),
                 Sign("No pointer", 700, 100, 3),
                 Sign("{p}", 400, 400, 1)};
    scene.ren->zoomEnabled = true;
    scene.ren->zoomScopePosition = {380, 380};
    scene.ren->zoomWindowPosition = {1600 - 256, 0};
    scene.Frame();
    std::unique_ptr<ImageBuffer> image(scene.ren->DumpFrame());
    Write(*image, "overlays.png");
    // The dust's chequer, the signs' texts and the zoom window magnifying the dust.
    const Pixel dust = RgbAt(*image, 210, 310);
    EXPECT_NE(dust, 0u);
    EXPECT_EQ(RgbAt(*image, 230, 310), 0u);
    EXPECT_GT(CountColour(*image, 0xFFFFFF, 250, 170, 120, 35), 20) << "the plain sign";
    EXPECT_GT(CountColour(*image, 0xD3D328, 450, 170, 150, 35), 20) << "the button sign";
    EXPECT_GT(CountColour(*image, 0x00BFFF, 250, 0, 120, 30), 20) << "the thread sign";
    EXPECT_GT(CountColour(*image, dust, 1600 - 256, 0, 256, 256), 5000) << "the zoom window";
}
INSTANTIATE_PICTURE_BANDS(RendererPicturesTest);
} // namespace
