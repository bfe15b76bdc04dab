/*
 * Draws the interface icons on a shared canvas and checks the resulting pixels. Some tests look at
 * single pixels or at the area an icon covers, while others draw the expected glyphs on a second
 * canvas and compare the two whole frames. The fixture creates that second canvas once for the
 * suite and clears it before each test. A test that compares several drawings must clear both
 * canvases between them, since anything left on one alone would count as a difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Icons.h"
#include "graphics/SharedCanvasTest.h"
#include "simulation/SimulationConfig.h"

namespace
{
class InterfaceIconsTest : public SharedCanvasTest
{
protected:
    // This hides the base class's function of the same name, so the base has to be called by hand.
    // TearDownTestSuite undoes the steps in reverse order.
    static void SetUpTestSuite()
    {
        SharedCanvasTest::SetUpTestSuite();
        reference = new Canvas();
    }
    static void TearDownTestSuite()
    {
        delete reference;
        reference = nullptr;
        SharedCanvasTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        SharedCanvasTest::SetUp();
        reference->Clear();
    }

    // The frame is stored row by row, WINDOWW pixels to a row.
    static Pixel At(const Canvas *c, int x, int y) { return c->GetFrame()[y * WINDOWW + x]; }

    static bool SameFrames()
    {
        // Every pixel of the window takes part, so a stray pixel far from the icon fails too.
        return std::equal(canvas->GetFrame(), canvas->GetFrame() + WINDOWW * WINDOWH, reference->GetFrame());
    }

    // The limits are inclusive. They start inverted, so the first pixel found sets all four, and
    // right stays -1 when there is none.
    struct Box
    {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    };
    static Box Bounds(int x0, int y0, int x1, int y1)
    {
        Box box;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                if (At(canvas, x, y))
                {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }

    // Owned by the suite and shared by its tests.
    static Canvas *reference;
};
Canvas *InterfaceIconsTest::reference = nullptr;

TEST_F(InterfaceIconsTest, EveryIconDrawsInsideTheCellsOfItsGlyphs)
{
    // Cell origin relative to the pen and the widest glyph of each icon.
    struct Cell
    {
        int dx, dy, width;
    } cells[37] = {
        {0, 0, 0},   {0, -1, 12}, {0, -1, 10}, {0, -1, 12}, {-11, 0, 10}, {0, -1, 10}, {0, -1, 10},
        {0, -1, 8},  {0, 0, 12},  {0, 0, 9},   {0, 0, 9},   {0, -1, 10},  {0, -1, 10}, {0, -1, 10},
        {0, -1, 11}, {0, -1, 10}, {0, -1, 10}, {0, -1, 10}, {0, -1, 10},  {0, -1, 10}, {0, -1, 10},
        {0, -1, 12}, {0, -1, 9},  {1, -1, 10}, {1, 0, 9},   {1, -1, 10},  {1, -1, 10}, {1, -1, 10},
        {1, 0, 10},  {1, 0, 10},  {1, 0, 9},   {1, -1, 9},  {1, -1, 10},  {1, 0, 9},   {3, -1, 6},
        {0, 0, 11},  {1, 0, 10},
    };
    const int x = 100, y = 100;
    for (int icon = IconOpen; icon <= IconGradient; icon++)
    {
        SCOPED_TRACE(icon);
        for (bool inverted : {false, true})
        {
            // Repainting the square removes the previous icon. Grey, unlike black, also reveals
            // dark pixels, and the pen at 100 leaves room on every side for a glyph that strays
            // out of its cell.
            canvas->FillRect(50, 50, 100, 100, 128, 128, 128, 255);
            canvas->DrawIcon(x, y, icon, 255, inverted);
            // Anything drawn shows as a change from the grey background.
            Box box;
            for (int py = 50; py < 150; py++)
                for (int px = 50; px < 150; px++)
                    if (At(canvas, px, py) != PixRGB(128, 128, 128))
                    {
                        box.left = std::min(box.left, px);
                        box.top = std::min(box.top, py);
                        box.right = std::max(box.right, px);
                        box.bottom = std::max(box.bottom, py);
                    }
            // Stops the test here, because the limits of an empty box mean nothing in the checks
            // below.
            ASSERT_GE(box.right, 0) << "nothing drawn";
            // The table is indexed by icon number, so its rows must keep the order of those
            // numbers and reach up to IconGradient.
            const Cell &cell = cells[icon];
            EXPECT_GE(box.left, x + cell.dx);
            EXPECT_GE(box.top, y + cell.dy);
            // A cell is ten rows high: with dy = -1 the rows 99 to 108 are allowed.
            EXPECT_LE(box.bottom, y + cell.dy + 9);
            // The table's cell covers just the arrow left of the pen. The word starts two pixels
            // right of the pen, so its own width sets the right limit.
            if (icon == IconVoteUp)
                EXPECT_LE(box.right, x + 2 + Canvas::TextWidth("Vote") + 1);
            else
                EXPECT_LE(box.right, x + cell.dx + cell.width - 1);
        }
    }
}

TEST_F(InterfaceIconsTest, VoteUpDrawsItsArrowLeftOfThePenAndTheWordRightOfIt)
{
    canvas->DrawIcon(100, 100, IconVoteUp, 255, false);
    // The arrow's cell starts 11 pixels left of the pen, 100 - 11 = 89, and the word two pixels
    // right of it.
    reference->DrawChar(89, 100, 203, 0, 187, 18, 255);
    reference->DrawText(102, 100, "Vote", 0, 187, 18, 255);
    EXPECT_TRUE(SameFrames());

    canvas->Clear();
    reference->Clear();
    canvas->DrawIcon(100, 100, IconVoteUp, 255, true);
    reference->DrawChar(89, 100, 203, 0, 100, 0, 255);
    reference->DrawText(102, 100, "Vote", 0, 100, 0, 255);
    EXPECT_TRUE(SameFrames());
}

TEST_F(InterfaceIconsTest, RenderSettingsBandsMixAdditivelyOnlyInNormalColouring)
{
    canvas->DrawIcon(10, 10, IconRenderSettings, 255, false);
    // Red alone at the left, red and green added where they overlap, then green and
    // blue, blue alone at the right; each later band's empty pixels dim by one.
    EXPECT_EQ(At(canvas, 10, 14), PixRGB(252, 0, 0));
    // Blue, drawn last, shows 254. Green loses one to the blue band, 254 - 1 = 253, and red loses
    // one to each of the two later bands, 254 - 2 = 252.
    EXPECT_EQ(At(canvas, 13, 14), PixRGB(252, 253, 0));
    EXPECT_EQ(At(canvas, 16, 14), PixRGB(0, 253, 254));
    EXPECT_EQ(At(canvas, 17, 14), PixRGB(0, 0, 254));

    canvas->Clear();
    canvas->DrawIcon(10, 10, IconRenderSettings, 255, true);
    // In inverted colouring the bands are ordinary glyphs laid over one another, so the same three
    // DrawChar calls in the same order must give the same frame.
    reference->DrawChar(10, 10, 216, 255, 0, 0, 255);
    reference->DrawChar(10, 10, 217, 0, 255, 0, 255);
    reference->DrawChar(10, 10, 218, 0, 0, 255, 255);
    EXPECT_TRUE(SameFrames());
}

TEST_F(InterfaceIconsTest, SomeIconsLookTheSameInBothColourings)
{
    for (int icon : {IconEffect, IconFire, IconGlow, IconVelocity, IconWarp})
    {
        canvas->Clear();
        reference->Clear();
        // One canvas gets the normal colouring and the other the inverted one, so equal frames
        // mean that the flag changes nothing for this icon.
        canvas->DrawIcon(40, 40, icon, 200, false);
        reference->DrawIcon(40, 40, icon, 200, true);
        EXPECT_TRUE(SameFrames()) << icon;
    }
    canvas->Clear();
    reference->Clear();
    // The counterexample: IconSave does depend on the flag, which also shows that the comparison
    // can tell the two colourings apart.
    canvas->DrawIcon(40, 40, IconSave, 255, false);
    reference->DrawIcon(40, 40, IconSave, 255, true);
    EXPECT_FALSE(SameFrames());
}

TEST_F(InterfaceIconsTest, UnknownNumbersDrawTheLetterT)
{
    // 0 and 37 lie just outside the range of icon numbers, the other two on either side of it.
    for (int icon : {0, 37, -1, 1000})
    {
        canvas->Clear();
        reference->Clear();
        canvas->DrawIcon(30, 30, icon, 255, false);
        // The letter is white and sits one pixel above the pen.
        reference->DrawChar(30, 29, 't', 255, 255, 255, 255);
        EXPECT_TRUE(SameFrames()) << icon;
    }
}

TEST_F(InterfaceIconsTest, LayersAreDrawnInOrderAtTheGivenAlpha)
{
    canvas->DrawIcon(60, 60, IconPassword, 180, true);
    // At alpha 180 the second glyph mixes with the first where they overlap, so swapping the two
    // layers would change the frame.
    reference->DrawChar(60, 59, 140, 160, 144, 32, 180);
    reference->DrawChar(60, 59, 132, 0, 0, 0, 180);
    EXPECT_TRUE(SameFrames());

    canvas->Clear();
    reference->Clear();
    canvas->DrawIcon(60, 60, IconHeat, 255, false);
    // This icon's glyphs start three pixels right of the pen and one above it, red first and white
    // on top.
    reference->DrawChar(63, 59, 190, 255, 0, 0, 255);
    reference->DrawChar(63, 59, 189, 255, 255, 255, 255);
    EXPECT_TRUE(SameFrames());
}
} // namespace
