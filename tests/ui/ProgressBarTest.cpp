// The progress bar through the engine: its stored progress, the fill, the moving block
// and the status text's colour, read back from the frame.
#include <gtest/gtest.h>

#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "ui/ProgressBar.h"
#include "ui/WidgetFixture.h"

namespace
{
// A 204 by 20 bar at (20, 30) of the window, that is (120, 130) on the frame; its
// inside is 200 pixels wide, from x 122 to 321.
class ProgressBarTest : public WidgetTest
{
protected:
    static constexpr int X = WindowX + 20;
    static constexpr int Y = WindowY + 30;
    static constexpr std::tuple<int, int, int> Gold{255, 216, 32};
    static constexpr std::tuple<int, int, int> Black{0, 0, 0};

    ui::ProgressBar *AddBar(int progress, const std::string &status = "")
    {
        return Add(new ui::ProgressBar({20, 30}, {204, 20}, progress, status));
    }
    // Whether the columns from..to (bar-relative) of the bar's middle row are all gold.
    static bool GoldFrom(int from, int to)
    {
        for (int column = from; column <= to; column++)
            if (Rgb(X + column, Y + 3) != Gold)
                return false;
        return true;
    }
};

TEST_F(ProgressBarTest, ProgressIsStoredAtMostOneHundred)
{
    ui::ProgressBar *bar = AddBar(150, "status");
    EXPECT_EQ(bar->GetProgress(), 100);
    EXPECT_EQ(bar->GetStatus(), "status");
    for (const auto &[given, stored] : {std::pair(250, 100), std::pair(-1, -1), std::pair(-7, -7), std::pair(42, 42)})
    {
        bar->SetProgress(given);
        EXPECT_EQ(bar->GetProgress(), stored) << given;
    }
    bar->SetStatus("other");
    EXPECT_EQ(bar->GetStatus(), "other");
}

TEST_F(ProgressBarTest, TheFillFollowsTheProgress)
{
    const struct
    {
        int progress, filled; // the number of gold columns
    } cases[] = {{0, 0}, {-7, 0}, {1, 2}, {49, 98}, {50, 100}, {100, 200}, {250, 200}};
    ui::ProgressBar *bar = AddBar(0);
    for (const auto &c : cases)
    {
        bar->progress = c.progress; // past the setter too
        Draw();
        EXPECT_EQ(Rgb(X, Y), std::make_tuple(255, 255, 255)) << c.progress; // the outline
        EXPECT_EQ(Rgb(X + 1, Y + 1), Black) << c.progress;
        EXPECT_TRUE(GoldFrom(2, c.filled + 1)) << c.progress;
        EXPECT_EQ(Rgb(X + 2 + c.filled, Y + 3), Black) << c.progress;
        EXPECT_EQ(MaxRed(X + 2 + c.filled, Y + 2, 200 - c.filled, 16), 0) << c.progress;
    }
    EXPECT_EQ(bar->progress, 100); // drawing set it back
}

TEST_F(ProgressBarTest, TheStatusIsBlackAboveFortyNineAndWhiteBelow)
{
    // The text runs over both halves of the bar, filled and empty.
    ui::ProgressBar *bar = AddBar(50, "Downloading the save");
    Draw();
    EXPECT_LT(MinRed(X + 2, Y + 2, 90, 16), 255); // dark text on gold
    EXPECT_EQ(MaxRed(X + 102, Y + 2, 100, 16), 0); // black text on black
    bar->SetProgress(49);
    Draw();
    EXPECT_GE(MinRed(X + 2, Y + 2, 90, 16), 254); // white text on gold
    EXPECT_GE(MaxRed(X + 102, Y + 2, 100, 16), 250);
}

TEST_F(ProgressBarTest, UnknownProgressShowsAMovingBlockThatWraps)
{
    ui::ProgressBar *bar = AddBar(-1);
    Draw();
    EXPECT_TRUE(GoldFrom(2, 41));
    EXPECT_EQ(MaxRed(X + 42, Y + 2, 160, 16), 0);

    engine.Dt = 30;
    Ticks(3); // 90: the block starts at 180, is cut to 21 columns and wraps by 19
    EXPECT_FLOAT_EQ(bar->blockPosition, 90);
    Draw();
    EXPECT_TRUE(GoldFrom(182, 202));
    EXPECT_TRUE(GoldFrom(2, 20));
    EXPECT_EQ(MaxRed(X + 21, Y + 2, 161, 16), 0);

    Ticks(1); // past 100: back to the start
    EXPECT_FLOAT_EQ(bar->blockPosition, 0);
}

TEST_F(ProgressBarTest, Picture)
{
    const int progresses[] = {0, 49, 50, 100, -1};
    for (int i = 0; i < 5; i++)
    {
        auto *bar = Add(new ui::ProgressBar({10, 10 + 25 * i}, {204, 20}, progresses[i],
                                            progresses[i] < 0 ? "Waiting" : std::to_string(progresses[i]) + "%"));
        bar->blockPosition = 70;
    }
    Draw();
    const ImageBuffer picture = FramePart(canvas->GetFrame(), WindowX, WindowY, 224, 140);
    WritePng(picture, "progress-bar.png");
    // White outlines; gold up to each bar's progress and none beyond it; the block of the
    // waiting bar; a text on each.
    const Pixel gold = 0xFFD820;
    for (int i = 0; i < 5; i++)
    {
        const int y = 10 + 25 * i;
        EXPECT_EQ(RgbAt(picture, 10, y), 0xFFFFFFu) << i;
        EXPECT_GT(CountOther(picture, gold, 62, y + 4, 100, 10), 5) << "the text of " << i;
    }
    EXPECT_EQ(CountColour(picture, gold, 12, 12, 200, 16), 0);
    EXPECT_EQ(RgbAt(picture, 14, 38), gold);
    EXPECT_EQ(RgbAt(picture, 150, 38), 0u);
    EXPECT_EQ(RgbAt(picture, 209, 88), gold);
    EXPECT_GT(CountColour(picture, gold, 12, 112, 200, 1), 0);
    EXPECT_LT(CountColour(picture, gold, 12, 112, 200, 1), 100);
}
} // namespace
