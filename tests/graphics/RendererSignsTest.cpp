// Signs (label, text colours by link kind, pointers) and the zoom window (size, blocks,
// grid, outlines and the scope's contrast frame) at exact pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RendererFieldsScene.h"

namespace
{
constexpr Pixel GREY = 0xC0C0C0;
constexpr Pixel BACKGROUND = 0x102030;

class RendererSignsTest : public RendererFieldsScene
{
protected:
    // Replaces the whole sign list, so signs from an earlier call in the same test are gone, and
    // refills the frame so their pixels are too.
    Sign::Box DrawSign(const std::string &text, int x, int y, int justification)
    {
        sim->signs = {Sign(text, x, y, justification)};
        FillFrame(BACKGROUND);
        ren->DrawSigns();
        // Bounds gets the text as displayed, with link markup resolved by DisplayText, so the
        // returned box fits what was drawn. The frame's right column is at left + width, its
        // bottom row at top + height - 1.
        return sim->signs[0].Bounds(sim->signs[0].DisplayText(*sim));
    }

    // The brightest pixel inside the label: the text colour where a glyph covers fully.
    Pixel TextColour(const Sign::Box &box) const
    {
        // Only the inside is scanned. The grey frame sums to 576 and would beat link colours such
        // as 0x00BFFF, which sums to 446. best starts at -1 so that even a black pixel is taken.
        Pixel brightest = 0;
        int best = -1;
        for (int y = box.top + 1; y < box.top + box.height - 1; y++)
            for (int x = box.left + 1; x < box.left + box.width; x++)
            {
                const Pixel p = At(x, y);
                if (PixR(p) + PixG(p) + PixB(p) > best)
                    best = PixR(p) + PixG(p) + PixB(p), brightest = p;
            }
        return brightest;
    }
};

TEST_F(RendererSignsTest, SignWithoutTextDrawsNothing)
{
    DrawSign("", 100, 100, 0);
    EXPECT_EQ(std::count(ren->frame, ren->frame + WINDOWW * WINDOWH, BACKGROUND), WINDOWW * WINDOWH);
}

TEST_F(RendererSignsTest, LabelIsFramedAndBlackInside)
{
    const Sign::Box box = DrawSign("Hi", 100, 50, 0);
    ASSERT_EQ(box.left, 100);
    ASSERT_EQ(box.top, 32);
    // The width counts to the right frame column itself, the height one past the bottom row, hence
    // the - 1 on bottom only.
    const int right = box.left + box.width, bottom = box.top + box.height - 1;
    for (int x = box.left; x <= right; x++)
    {
        EXPECT_EQ(At(x, box.top), GREY) << x;
        EXPECT_EQ(At(x, bottom), GREY) << x;
    }
    for (int y = box.top; y <= bottom; y++)
    {
        EXPECT_EQ(At(box.left, y), GREY) << y;
        EXPECT_EQ(At(right, y), GREY) << y;
    }
    EXPECT_EQ(At(right + 1, box.top), BACKGROUND);
    EXPECT_EQ(At(box.left + 1, box.top + 1), 0u);
    EXPECT_EQ(At(box.left + 1, bottom - 1), 0u);
    EXPECT_EQ(At(right - 1, box.top + 1), 0u);
    EXPECT_EQ(TextColour(box), 0xFFFFFFu);
}

TEST_F(RendererSignsTest, LinkKindsHaveTheirColours)
{
    // The last case has a link kind but no number after the colon, and is expected in the white of
    // plain text.
    struct Case
    {
        const char *text;
        Pixel colour;
    } cases[] = {
        {"plain", 0xFFFFFF},         {"{b|Push}", 0xD3D328},        {"{c:123|Open}", 0x00BFFF},
        {"{t:42|Thread}", 0x00BFFF}, {"{s:sand|Search}", 0x00BFFF}, {"{c:|x}", 0xFFFFFF},
    };
    for (const Case &c : cases)
    {
        const Sign::Box box = DrawSign(c.text, 300, 300, 1);
        EXPECT_EQ(TextColour(box), c.colour) << c.text;
    }
}

TEST_F(RendererSignsTest, PointerLeadsFromThePointToTheLabel)
{
    // stepX and stepY are the pointer's direction. Near the top, at y 10, the label goes below the
    // point and the pointer runs down; at y 300 it runs up. Justification 0 leans right, 1 is
    // straight, 2 leans left.
    struct Case
    {
        int x, y, justification;
        int stepX, stepY;
    } cases[] = {
        {200, 10, 0, 1, 1},   {200, 10, 1, 0, 1},   {200, 10, 2, -1, 1},
        {200, 300, 0, 1, -1}, {200, 300, 1, 0, -1}, {200, 300, 2, -1, -1},
    };
    for (const Case &c : cases)
    {
        DrawSign("Sign", c.x, c.y, c.justification);
        for (int k = 0; k < 4; k++)
            EXPECT_EQ(At(c.x + k * c.stepX, c.y + k * c.stepY), GREY)
                << "justification " << c.justification << " at y " << c.y << ", pixel " << k;
        EXPECT_EQ(At(c.x + 4 * c.stepX, c.y + 4 * c.stepY), GREY) << "the label's frame follows the pointer";
    }

    DrawSign("Sign", 200, 300, 3);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(At(200, 300 - k), BACKGROUND) << "justification 3 has no pointer";

    // Pointer pixels off the frame are skipped.
    DrawSign("Sign", 1616, 939, 0);
    // Justification 0 steps right and up: the first pixel, on the frame, must still be drawn
    // although the next ones leave it on the right.
    EXPECT_EQ(At(1616, 939), GREY);
    // Here x starts at -1 and falls. Written without clipping, y * WINDOWW - 1 would land at the
    // end of the row above.
    DrawSign("Sign", -1, 939, 2);
    EXPECT_EQ(At(0, 938), BACKGROUND);
    EXPECT_EQ(At(0, 939), BACKGROUND);
}

class RendererZoomTest : public RendererFieldsScene
{
protected:
    static constexpr int SX = 100, SY = 100, WX = 1000, WY = 10;

    // Every scope pixel a colour of its own, the zoom drawn at scope size s.
    void DrawZoom(int size)
    {
        // Paints only the scope, so the caller decides what surrounds it. This must come before
        // FinishFrame, which magnifies the pixels it finds in the frame.
        for (int j = 0; j < size; j++)
            for (int i = 0; i < size; i++)
                ren->frame[(SY + j) * WINDOWW + SX + i] = ScopeColour(i, j);
        ren->zoomEnabled = true;
        ren->zoomScopeSize = size;
        ren->zoomFactor = 256 / size;
        ren->zoomScopePosition = {SX, SY};
        ren->zoomWindowPosition = {WX, WY};
        ren->FinishFrame();
    }
    // For the largest size used, 64, the channels reach 3 * 63 + 1 = 190 and stay within a byte.
    // Blue 200 keeps each colour apart from the black grid.
    static Pixel ScopeColour(int i, int j) { return PixRGB(3 * i + 1, 3 * j + 1, 200); }
};

TEST_F(RendererZoomTest, WindowMagnifiesTheScopeIntoBlocksWithAGrid)
{
    for (const int size : {32, 64, 5})
    {
        SCOPED_TRACE(size);
        canvas->Clear();
        DrawZoom(size);
        // Size 32 gives blocks of 8 and a side of 256; size 5 gives blocks of 51 and a side of
        // 255.
        const int factor = 256 / size, side = size * factor;
        for (int j = 0; j < size; j++)
            for (int i = 0; i < size; i++)
            {
                const int x = WX + i * factor, y = WY + j * factor;
                ASSERT_EQ(At(x, y), ScopeColour(i, j));
                // With a factor of 8 a block's colour fills offsets 0 to 6, and offset 7 is the
                // grid line.
                ASSERT_EQ(At(x + factor - 2, y + factor - 2), ScopeColour(i, j)) << "block of F - 1";
                ASSERT_EQ(At(x + factor - 1, y), 0u) << "grid column";
                ASSERT_EQ(At(x, y + factor - 1), 0u) << "grid row";
            }
        // On the far side the last grid line, at side - 1, is already black, so the grey outline
        // follows directly at side. On the near side black is at -1 and grey at -2.
        EXPECT_EQ(At(WX - 1, WY - 1), 0u) << "black outline";
        EXPECT_EQ(At(WX + side, WY + side), GREY) << "grey outline";
        EXPECT_EQ(At(WX - 2, WY - 2), GREY);
        EXPECT_EQ(At(WX + side + 1, WY), 0u) << "nothing beyond";
    }
    // 5 does not divide 256, so that window is one pixel smaller than the others.
    EXPECT_EQ(256 / 5 * 5, 255);
}

TEST_F(RendererZoomTest, ScopeIsFramedInContrastColours)
{
    // Whitens the row above the scope, both corners included. DrawZoom writes only inside the
    // scope, so this row is still white when the contrast frame is drawn over it.
    for (int x = SX - 1; x <= SX + 32; x++)
        ren->frame[(SY - 1) * WINDOWW + x] = 0xFFFFFF;
    DrawZoom(32);
    EXPECT_EQ(At(SX - 1, SY - 1), 0x404040u) << "a bright pixel turns dark";
    EXPECT_EQ(At(SX + 32, SY - 1), 0x404040u);
    EXPECT_EQ(At(SX + 32, SY + 32), 0xC0C0C0u) << "a dark one turns light";
    EXPECT_EQ(At(SX - 1, SY + 10), 0xC0C0C0u);
    EXPECT_EQ(At(SX + 32, SY + 31), 0xC0C0C0u);
    EXPECT_EQ(At(SX + 33, SY + 10), 0u);
    EXPECT_EQ(At(SX, SY), ScopeColour(0, 0)) << "the scope itself is left";

    // Outside the simulation area the frame is not drawn.
    canvas->Clear();
    // The scope ends at XRES - 1, which puts its right frame column at XRES, just outside the
    // area, while the left one at XRES - 21 is inside. The zoom is still enabled from DrawZoom
    // above.
    ren->zoomScopePosition = {XRES - 20, 200};
    ren->zoomScopeSize = 20;
    ren->FinishFrame();
    EXPECT_EQ(At(XRES, 210), 0u);
    EXPECT_EQ(At(XRES - 21, 210), 0xC0C0C0u);
}

TEST_F(RendererZoomTest, NothingWhileDisabled)
{
    // zoomEnabled is not set here, so the test relies on a new Renderer starting with the zoom
    // off.
    ren->zoomScopePosition = {SX, SY};
    ren->FinishFrame();
    EXPECT_EQ(LitPixels(), 0);
}
} // namespace
