// Walls: each draw style and electric look at exact pixels of a cleared frame, the blob
// crosses, the glow of charged walls, streamlines, and the wall icons.
#include <gtest/gtest.h>

#include <memory>

#include "RendererFieldsScene.h"
#include "graphics/ImageBuffer.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Cell (10, 10): pixels 40..43 × 40..43.
constexpr int CX = 10, CY = 10, X0 = CX * CELL, Y0 = CY * CELL;

class RendererWallsTest : public RendererFieldsScene
{
protected:
    void DrawCell(int type, bool charged = false)
    {
        sim->wallMap[CY][CX] = (unsigned char)type;
        sim->electricityMap[CY][CX] = charged ? 16 : 0;
        ren->DrawWalls();
    }

    // The cell's 16 pixels, row by row.
    std::vector<Pixel> Cell() const
    {
        std::vector<Pixel> pixels;
        for (int j = 0; j < 4; j++)
            for (int i = 0; i < 4; i++)
                pixels.push_back(At(X0 + i, Y0 + j));
        return pixels;
    }
};

TEST_F(RendererWallsTest, WallIsASolidBlockDimmedUnderTheHighlight)
{
    DrawCell(WL_WALL);
    EXPECT_EQ(Cell(), std::vector<Pixel>(16, 0x808080));
    EXPECT_EQ(LitPixels(), 16);

    ren->highlightElement = PT_WATR;
    ren->DrawWalls();
    EXPECT_EQ(Cell(), std::vector<Pixel>(16, 0x0C0C0C));
}

TEST_F(RendererWallsTest, PatternsOfTheDrawStyles)
{
    const Pixel p = 0x8080FF, _ = 0; // FAN, style 1
    DrawCell(WL_FAN);
    EXPECT_EQ(Cell(), (std::vector<Pixel>{p, _, p, _, _, _, _, _, _, p, _, p, _, _, _, _}));

    const Pixel c = 0xC0C0C0; // LIQUID WALL, style 2
    canvas->Clear();
    DrawCell(WL_ALLOWLIQUID);
    EXPECT_EQ(Cell(), (std::vector<Pixel>{c, _, c, _, _, _, _, _, c, _, c, _, _, _, _, _}));

    const Pixel ink = 0xFFEE00, gl = 0xAA9900, d = 0x202020; // GRAVITY WALL, style 4
    canvas->Clear();
    DrawCell(WL_GRAV);
    EXPECT_EQ(Cell(), (std::vector<Pixel>{ink, gl, d, d, d, ink, gl, d, d, d, ink, gl, gl, d, d, ink}));
}

TEST_F(RendererWallsTest, ElectricWallsShowTheirCharge)
{
    const Pixel p = 0x808080, _ = 0, h = 0x242424;
    DrawCell(WL_EWALL);
    EXPECT_EQ(Cell(), (std::vector<Pixel>{p, p, p, p, p, _, p, _, p, p, p, p, p, _, p, _}));
    EXPECT_EQ(LitPixels(), 12);

    canvas->Clear();
    DrawCell(WL_EWALL, true);
    EXPECT_EQ(Cell(), (std::vector<Pixel>{_, _, _, _, _, p, _, p, _, _, _, _, _, p, _, p}));
    EXPECT_EQ(LitPixels(), 4);

    canvas->Clear();
    DrawCell(WL_EHOLE);
    EXPECT_EQ(Cell(), (std::vector<Pixel>{h, _, h, _, _, _, _, _, h, _, h, _, _, _, _, _}));

    FillFrame(0x123456);
    DrawCell(WL_EHOLE, true);
    EXPECT_EQ(Cell(), (std::vector<Pixel>{_, h, _, h, h, h, h, h, _, h, _, h, h, h, h, h}));

    const Pixel c = 0xC0C0C0, g = 0x808080;
    DrawCell(WL_WALLELEC);
    EXPECT_EQ(Cell(), (std::vector<Pixel>{c, g, c, g, g, g, g, g, c, g, c, g, g, g, g, g}));
}

TEST_F(RendererWallsTest, ChargedWallsLightTheirFireCellEveryFrame)
{
    DrawCell(WL_WALLELEC, true);
    EXPECT_EQ(ren->fireRed[CY][CX], 15); // 0x10 · 255 >> 8
    EXPECT_EQ(ren->fireGreen[CY][CX], 15);
    EXPECT_EQ(ren->fireBlue[CY][CX], 15);

    ren->fireRed[CY][CX] = 200;
    ren->DrawWalls();
    EXPECT_EQ(ren->fireRed[CY][CX], 15);

    ren->fireRed[CY][CX] = 0;
    DrawCell(WL_WALLELEC, false);
    EXPECT_EQ(ren->fireRed[CY][CX], 0) << "no glow without charge";
    DrawCell(WL_WALL, true);
    EXPECT_EQ(ren->fireRed[CY][CX], 0) << "no glow without a glow colour";

    ren->highlightElement = PT_WATR;
    DrawCell(WL_DETECT, true); // glow 0xFF2008, not dimmed by the highlight
    EXPECT_EQ(ren->fireRed[CY][CX], 254);
    EXPECT_EQ(ren->fireGreen[CY][CX], 31);
    EXPECT_EQ(ren->fireBlue[CY][CX], 7);
}

TEST_F(RendererWallsTest, BlobLookAddsCrossesAroundPatternPixels)
{
    ren->SetRenderModes({RENDER_BLOB});
    DrawCell(WL_FAN); // (0,0), (2,0), (1,2), (3,2) in 0x8080FF
    EXPECT_EQ(At(X0 - 1, Y0), 0x38386Fu) << "side neighbour of (0,0) only: alpha 112";
    EXPECT_EQ(At(X0 - 1, Y0 - 1), 0x20203Fu) << "diagonal neighbour of (0,0) only: alpha 64";
    EXPECT_EQ(At(X0 - 1, Y0 + 1), 0x20203Fu);
    EXPECT_EQ(At(X0, Y0), 0x8080FFu) << "a pattern pixel no cross reaches";

    // Style 4 crosses only its diagonal and writes the rest again.
    canvas->Clear();
    DrawCell(WL_GRAV);
    EXPECT_EQ(At(X0 + 1, Y0), 0xAA9900u);
    EXPECT_EQ(At(X0 + 2, Y0), 0x202020u);
    EXPECT_EQ(At(X0 - 1, Y0 - 1), 0x3F3B00u) << "0xFFEE00 at alpha 64";

    // EWALL crosses are grey whatever its colour; a charged EHOLE keeps empty corners.
    canvas->Clear();
    ren->highlightElement = PT_WATR;
    DrawCell(WL_EWALL, true);
    EXPECT_EQ(At(X0 + 1, Y0), 0x383838u) << "grey (128) at alpha 112";
    ren->highlightElement = 0;
    canvas->Clear();
    DrawCell(WL_EHOLE, true);
    EXPECT_EQ(At(X0, Y0), 0u);
    EXPECT_EQ(At(X0 + 2, Y0 + 2), 0u);
    EXPECT_EQ(At(X0 - 1, Y0 - 1), 0x090909u) << "36 at alpha 64, the corner's own cross";

    // Streamlines get no crosses.
    canvas->Clear();
    DrawCell(WL_STREAM);
    const std::vector<Pixel> blobbed(ren->frame, ren->frame + WINDOWW * WINDOWH);
    canvas->Clear();
    ren->SetRenderModes({RENDER_BASC});
    ren->DrawWalls();
    EXPECT_TRUE(std::equal(blobbed.begin(), blobbed.end(), ren->frame));
}

TEST_F(RendererWallsTest, StreamlineInStillAirIsItsGlyphAndOnePixel)
{
    DrawCell(WL_STREAM);
    std::vector<Pixel> drawn(ren->frame, ren->frame + WINDOWW * WINDOWH);

    canvas->Clear();
    ren->DrawText(X0, Y0 - 2, "\x8D", 255, 255, 255, 128);
    ren->AddPixel(X0 + 2, Y0 + 2, 255, 255, 255, 255);
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), ren->frame));
    EXPECT_NE(drawn[(Y0 + 2) * WINDOWW + X0 + 2], 0u);
}

TEST_F(RendererWallsTest, StreamlineFollowsAUniformFlowToTheAreaEdge)
{
    FillGrid(sim->velocityX[0], 8.0f); // one pixel a step
    sim->wallMap[50][300] = WL_STREAM; // starts at (1202, 202)
    sim->wallMap[150][10] = WL_STREAM; // starts at (42, 602)
    ren->DrawWalls();
    for (int x = 1210; x < XRES; x++)
        ASSERT_EQ(At(x, 202), 0x3F3F3Fu) << x; // white at alpha 64, once
    EXPECT_EQ(At(1600, 202), 0u) << "the trace ends at the area's right edge";
    EXPECT_EQ(At(1599, 201), 0u);

    EXPECT_EQ(At(42 + 1023, 602), 0x3F3F3Fu) << "the 1024th step";
    EXPECT_EQ(At(42 + 1024, 602), 0u);
}

TEST_F(RendererWallsTest, StreamlineEndsOnlyAtAStreamlineInAnotherRowAndColumn)
{
    // Diagonal flow, still air in the cell of a second streamline: a trace that went on
    // there would stay on one pixel and add to it for all its remaining steps.
    FillGrid(sim->velocityX[0], 8.0f);
    FillGrid(sim->velocityY[0], 8.0f);
    sim->velocityX[20][20] = sim->velocityY[20][20] = 0.0f;
    sim->wallMap[CY][CX] = WL_STREAM;
    sim->wallMap[20][20] = WL_STREAM;
    ren->DrawWalls();
    EXPECT_EQ(At(79, 79), 0x3F3F3Fu);
    // (The other cell's glyph, blended over the pixel later, keeps it a little below white.)
    EXPECT_LT(PixR(At(80, 80)), 0xF0) << "the trace ended on entering the other cell";

    // In the same row the trace goes on and piles up on the still cell's first pixel.
    canvas->Clear();
    sim->wallMap[20][20] = 0;
    FillGrid(sim->velocityY[0], 0.0f);
    sim->velocityX[CY][20] = 0.0f;
    sim->wallMap[CY][20] = WL_STREAM;
    ren->DrawWalls();
    EXPECT_GE(PixR(At(80, Y0 + 2)), 0xFE);
}

// --- Icons ---

std::unique_ptr<ImageBuffer> Icon(int type, int width = 26, int height = 14)
{
    return std::unique_ptr<ImageBuffer>(Renderer::WallIcon(type, width, height));
}

Pixel IconPixel(const ImageBuffer &icon, int x, int y)
{
    return icon.Buffer[y * icon.Width + x];
}

struct IconSample
{
    int type;
    int x, y;
    Pixel expected;
};

// Inks are v · 255 >> 8 per channel of the wall's colours.
const IconSample iconSamples[] = {
    // style 1 (DETECTOR, 0xFF8080): even rows, shifted by one every other pair
    {WL_DETECT, 0, 0, 0xFE7F7F},
    {WL_DETECT, 1, 0, 0},
    {WL_DETECT, 1, 2, 0xFE7F7F},
    {WL_DETECT, 0, 2, 0},
    {WL_DETECT, 0, 1, 0},
    {WL_DETECT, 0, 4, 0xFE7F7F},
    // style 2 (LIQUID WALL, 0xC0C0C0)
    {WL_ALLOWLIQUID, 0, 0, 0xBFBFBF},
    {WL_ALLOWLIQUID, 2, 2, 0xBFBFBF},
    {WL_ALLOWLIQUID, 1, 0, 0},
    {WL_ALLOWLIQUID, 0, 1, 0},
    // style 3 (WALL)
    {WL_WALL, 0, 0, 0x7F7F7F},
    {WL_WALL, 25, 13, 0x7F7F7F},
    // style 4 (GRAVITY WALL: ink 0xFEED00, glow 0xA99800)
    {WL_GRAV, 0, 0, 0xFEED00},
    {WL_GRAV, 1, 0, 0xA99800},
    {WL_GRAV, 2, 0, 0x1F1F1F},
    {WL_GRAV, 0, 3, 0xA99800},
    {WL_GRAV, 3, 3, 0xFEED00},
    {WL_GRAV, 4, 0, 0xFEED00},
    // ERASE: dotted left half, solid right half, red cross
    {WL_ERASE, 1, 0, 0x7F7F7F},
    {WL_ERASE, 0, 0, 0},
    {WL_ERASE, 2, 2, 0x7F7F7F},
    {WL_ERASE, 1, 2, 0},
    {WL_ERASE, 12, 1, 0},
    {WL_ERASE, 13, 1, 0x7F7F7F},
    {WL_ERASE, 9, 3, 0xFE0000},
    {WL_ERASE, 17, 3, 0xFE0000},
    {WL_ERASE, 16, 10, 0xFE0000},
    {WL_ERASE, 13, 11, 0x7F7F7F},
    // CONDUCTIVE WALL
    {WL_WALLELEC, 0, 0, 0xBFBFBF},
    {WL_WALLELEC, 1, 0, 0x7F7F7F},
    {WL_WALLELEC, 0, 1, 0x7F7F7F},
    // EWALL: boundary 26/4 + row
    {WL_EWALL, 5, 0, 0x7F7F7F},
    {WL_EWALL, 6, 0, 0},
    {WL_EWALL, 0, 1, 0x7F7F7F},
    {WL_EWALL, 1, 1, 0},
    {WL_EWALL, 7, 1, 0x7F7F7F},
    {WL_EWALL, 8, 1, 0},
    // EHOLE (0x242424 → 0x232323): the reverse
    {WL_EHOLE, 0, 0, 0},
    {WL_EHOLE, 6, 0, 0x232323},
    {WL_EHOLE, 1, 1, 0x232323},
    {WL_EHOLE, 0, 1, 0},
    {WL_EHOLE, 7, 1, 0},
    {WL_EHOLE, 8, 1, 0x232323},
    // STREAMLINE: frame, black inside, wave from column 26/3
    {WL_STREAM, 0, 0, 0x9F9F9F},
    {WL_STREAM, 12, 13, 0x9F9F9F},
    {WL_STREAM, 0, 7, 0x9F9F9F},
    {WL_STREAM, 8, 5, 0xFEFEFE},
    {WL_STREAM, 20, 10, 0xFEFEFE},
    {WL_STREAM, 25, 8, 0xFEFEFE},
    {WL_STREAM, 22, 12, 0},
    // ERASEALL: the first counters of a row, then the crosses
    {WL_ERASEALL, 0, 0, 0x728622},
    {WL_ERASEALL, 1, 0, 0x817713},
    {WL_ERASEALL, 2, 0, 0x906804},
    {WL_ERASEALL, 3, 0, 0x955913},
    {WL_ERASEALL, 0, 5, 0x728622},
    {WL_ERASEALL, 3, 3, 0xFE0000},
    {WL_ERASEALL, 22, 3, 0xFE0000},
    {WL_ERASEALL, 14, 3, 0xFE0000},
    // a style-1 wall without a special look
    {WL_FAN, 0, 0, 0x7F7FFE},
};

TEST(RendererWallIconTest, SamplePixelsOfEveryLook)
{
    for (const IconSample &sample : iconSamples)
    {
        const auto icon = Icon(sample.type);
        ASSERT_TRUE(icon);
        ASSERT_EQ(icon->Width, 26);
        ASSERT_EQ(icon->Height, 14);
        EXPECT_EQ(IconPixel(*icon, sample.x, sample.y), sample.expected)
            << "wall " << sample.type << " at (" << sample.x << ", " << sample.y << ")";
    }
}

TEST(RendererWallIconTest, TypesOutsideTheTableHaveNoIcon)
{
    EXPECT_EQ(Renderer::WallIcon(18, 26, 14), nullptr);
    EXPECT_EQ(Renderer::WallIcon(-1, 26, 14), nullptr);
}

// Crosses and the streamline's wave sit at fixed rows and columns; every pixel is
// clipped to the image (AddressSanitizer catches a write outside).
TEST(RendererWallIconTest, EveryIconStaysInsideSmallAndOddImages)
{
    const int sizes[][2] = {{8, 4}, {40, 30}, {40, 6}, {3, 20}, {1, 1}, {0, 0}};
    for (const auto &size : sizes)
        for (int type = 0; type < UI_WALLCOUNT; type++)
        {
            const auto icon = Icon(type, size[0], size[1]);
            ASSERT_TRUE(icon) << type;
            EXPECT_EQ(icon->Width, size[0]);
            EXPECT_EQ(icon->Height, size[1]);
        }
    const auto wide = Icon(WL_ERASE, 40, 30);
    EXPECT_EQ(IconPixel(*wide, 23, 17), 0xFE0000u) << "row 3 + 14 of the wider cross";
    EXPECT_EQ(IconPixel(*wide, 2, 17), 0xFE0000u);
}
} // namespace
