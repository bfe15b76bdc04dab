// The slider driven through the engine: values from clicks and drags, the silent
// setters, and its drawing with and without a gradient, read back from the frame.
#include <gtest/gtest.h>

#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "ui/Slider.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Logs each reported value.
class ValueLog : public ui::SliderAction
{
public:
    explicit ValueLog(EventLog &log) : log(log) {}
    // The value is read from the slider inside the callback, so the log shows the right number
    // only if the slider stores its new value before calling the action.
    void ValueChangedCallback(ui::Slider *slider) override { log.push_back(std::to_string(slider->GetValue())); }

private:
    // Refers to the fixture's own log. Take() swaps the contents out and leaves the vector in
    // place, so this reference stays good between checks.
    EventLog &log;
};

// A slider at (20, 30) of the window, that is (120, 130) on the frame; 106 by 20 with
// 10 steps unless told otherwise.
class SliderTest : public WidgetTest
{
protected:
    static constexpr int X = WindowX + 20;
    static constexpr int Y = WindowY + 30;

    // The slider is placed in window coordinates, while clicks and pixel checks use X and Y, the
    // same corner on the frame.
    ui::Slider *AddSlider(int width = 106, int steps = 10, int height = 20)
    {
        auto *slider = Add(new ui::Slider({20, 30}, {width, height}, steps));
        slider->SetAction(new ValueLog(log));
        return slider;
    }
};

TEST_F(SliderTest, AClickSetsTheValueUnderThePointer)
{
    const struct
    {
        // x counts from the slider's left edge. The track starts at 3 and is 106 − 6 = 100 wide,
        // so a step takes 10 pixels and fractions are dropped: 102 gives 99 · 10 / 100 = 9, and
        // 103 gives 10. Positions beyond either end are clamped.
        int x, value;
    } cases[] = {{3, 0}, {53, 5}, {0, 0}, {102, 9}, {103, 10}, {105, 10}, {4, 0}, {13, 1}};
    ui::Slider *slider = AddSlider();
    for (const auto &c : cases)
    {
        Click(X + c.x, Y + 10);
        EXPECT_EQ(slider->GetValue(), c.value) << c.x;
    }
    // Eight clicks give six events: the first finds the value already 0, and the one at 105 finds
    // it already 10.
    EXPECT_THAT(Take(), ElementsAre("5", "0", "9", "10", "0", "1"));
    EXPECT_FALSE(slider->dragging);
}

TEST_F(SliderTest, ADragFollowsThePointerAnywhereUntilARelease)
{
    ui::Slider *slider = AddSlider();
    Press(X + 53, Y + 10);
    // Both moves leave the slider's rectangle, above or below as well as sideways; only x counts,
    // clamped to the ends of the track.
    MoveTo(X - 20, Y + 200);
    EXPECT_EQ(slider->GetValue(), 0);
    MoveTo(X + 300, Y - 20);
    EXPECT_EQ(slider->GetValue(), 10);
    Release(X + 300, Y - 20, 3); // any button's release ends the drag
    // Were the drag still on, this position would set the value back to 5.
    MoveTo(X + 53, Y + 10);
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_THAT(Take(), ElementsAre("5", "0", "10"));
}

TEST_F(SliderTest, SettersClampWithoutCallingTheAction)
{
    ui::Slider *slider = AddSlider();
    slider->SetValue(7);
    // Fewer steps pull the value down with them, here from 7 to 4.
    slider->SetSteps(4);
    EXPECT_EQ(slider->GetValue(), 4);
    EXPECT_EQ(slider->GetSteps(), 4);
    slider->SetValue(-3);
    EXPECT_EQ(slider->GetValue(), 0);
    slider->SetValue(99);
    EXPECT_EQ(slider->GetValue(), 4);
    // A negative count becomes 0 steps, which leaves 0 as the only value.
    slider->SetSteps(-2);
    EXPECT_EQ(slider->GetSteps(), 0);
    EXPECT_EQ(slider->GetValue(), 0);
    slider->SetSteps(10);
    slider->SetValue(5);
    Click(X + 53, Y + 10); // where the value already is
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SliderTest, WithoutAGradientOnlyTheOutlineAndHandleAreDrawn)
{
    ui::Slider *slider = AddSlider();
    slider->SetValue(5);
    Draw();
    // Handle at 3 + 100 / 10 · 5 = 53: x 51 to 54, y 1 to 18.
    EXPECT_EQ(Rgb(X + 51, Y + 1), std::make_tuple(200, 200, 200));
    EXPECT_EQ(Rgb(X + 54, Y + 18), std::make_tuple(200, 200, 200));
    EXPECT_EQ(Rgb(X + 52, Y + 2), std::make_tuple(20, 20, 20));
    EXPECT_EQ(Rgb(X + 55, Y + 3), std::make_tuple(255, 255, 255)); // the outline
    EXPECT_EQ(Rgb(X + 3, Y + 16), std::make_tuple(255, 255, 255));
    EXPECT_EQ(Rgb(X + 102, Y + 16), std::make_tuple(255, 255, 255));
    // The inside of the outline left of the handle, x 4 to 49 and y 4 to 15, stays black; the next
    // check covers the same on the right.
    EXPECT_EQ(MaxRed(X + 4, Y + 4, 46, 12), 0);
    EXPECT_EQ(MaxRed(X + 56, Y + 4, 46, 12), 0);
    EXPECT_EQ(MaxRed(X + 56, Y + 1, 50, 2), 0);
}

TEST_F(SliderTest, TheGradientHasOneColourPerColumnInsideTheOutline)
{
    ui::Slider *slider = AddSlider();
    slider->SetColour(ui::Colour(255, 0, 0), ui::Colour(0, 0, 255));
    EXPECT_EQ(slider->colourLeft, ui::Colour(255, 0, 0));
    EXPECT_EQ(slider->colourRight, ui::Colour(0, 0, 255));
    ASSERT_NE(slider->gradientTable, nullptr);
    slider->SetValue(5); // the handle covers columns 51 to 54
    Draw();
    // The gradient fills rows 5 to 14 from column 5 on, leaving a black gap of one pixel inside
    // the outline.
    EXPECT_EQ(Rgb(X + 5, Y + 5), std::make_tuple(255, 0, 0));
    EXPECT_EQ(Rgb(X + 5, Y + 14), std::make_tuple(255, 0, 0));
    EXPECT_EQ(Rgb(X + 5, Y + 15), std::make_tuple(0, 0, 0));
    EXPECT_EQ(Rgb(X + 4, Y + 5), std::make_tuple(0, 0, 0));
    for (int column = 6; column <= 100; column++)
    {
        // Column 55 is clear of the handle, but its left neighbour, 54, is not, so that comparison
        // would fail too.
        if (column >= 51 && column <= 55)
            continue;
        const auto [r, g, b] = Rgb(X + column, Y + 8);
        const auto [leftR, leftG, leftB] = Rgb(X + column - 1, Y + 8);
        // Neighbouring columns may round to the same level, so equality is allowed.
        EXPECT_LE(r, leftR) << column;
        EXPECT_GE(b, leftB) << column;
        EXPECT_EQ(Rgb(X + column, Y + 5), Rgb(X + column, Y + 14)) << column;
    }
    // The last drawn column is close to the right colour but need not reach it; column 101 is the
    // gap before the outline.
    EXPECT_LT(MaxRed(X + 100, Y + 5, 1, 10), 20);
    EXPECT_EQ(MaxRed(X + 101, Y + 5, 1, 10), 0);
}

TEST_F(SliderTest, NoStepsOrATinyWidthDrawAndAnswerWithoutAFault)
{
    ui::Slider *none = AddSlider(106, 0);
    Click(X + 80, Y + 10);
    EXPECT_EQ(none->GetValue(), 0);
    none->SetValue(3);
    EXPECT_EQ(none->GetValue(), 0);
    Draw();
    EXPECT_EQ(Rgb(X + 1, Y + 1), std::make_tuple(200, 200, 200)); // the handle at the left end
    EXPECT_EQ(Rgb(X + 2, Y + 2), std::make_tuple(20, 20, 20));
    // Empties the window, so that the next slider is again at index 0 and is drawn alone.
    window->RemoveComponentAt(0);

    // Less the 6 pixels of margin, these widths leave a track of −6, −1, 0 and 1 pixels.
    for (int width : {0, 5, 6, 7})
    {
        ui::Slider *tiny = AddSlider(width, 10);
        tiny->SetColour(ui::Colour(255, 0, 0), ui::Colour(0, 0, 255));
        EXPECT_EQ(tiny->gradientTable, nullptr) << width;
        // Called directly, since a slider this narrow offers little or nothing to click. At width
        // 7 the pointer lies past the one-pixel track and gives 10, then −5 gives 0.
        tiny->ValueFromPointer(width);
        tiny->ValueFromPointer(-5);
        if (width <= 6)
        {
            EXPECT_EQ(tiny->GetValue(), 0) << width;
        }
        Draw();
        window->RemoveComponentAt(0);
    }
    ui::Slider *eight = AddSlider(8, 10);
    eight->SetColour(ui::Colour(255, 0, 0), ui::Colour(0, 0, 255));
    EXPECT_NE(eight->gradientTable, nullptr);
    Draw();
    EXPECT_THAT(Take(), ElementsAre("10", "0")); // only the 7-pixel slider has a track
}

TEST_F(SliderTest, AGradientBuiltNarrowerStaysInsideItsTable)
{
    ui::Slider *slider = AddSlider(20, 10);
    // With the same colour at both ends each column of the table looks alike, so the place where
    // drawing stops shows as a sharp edge.
    slider->SetColour(ui::Colour(0, 255, 0), ui::Colour(0, 255, 0));
    // Setting Size directly widens the slider but leaves the table as built for width 20, so
    // drawing must stop at the table's end rather than at the new width.
    slider->Size = ui::Point(200, 20);
    Draw();
    EXPECT_EQ(Rgb(X + 17, Y + 8), std::make_tuple(0, 255, 0));  // the table's last column
    EXPECT_EQ(Rgb(X + 18, Y + 8), std::make_tuple(0, 0, 0));    // beyond it: nothing
}

TEST_F(SliderTest, Picture)
{
    const ui::Colour ends[][2] = {{ui::Colour(0, 0, 0), ui::Colour(255, 255, 255)},
                                  {ui::Colour(255, 0, 0), ui::Colour(0, 0, 255)},
                                  {ui::Colour(255, 216, 32), ui::Colour(140, 140, 255)}};
    for (int i = 0; i < 3; i++)
    {
        auto *slider = Add(new ui::Slider({10, 10 + 25 * i}, {200, 20}, 10));
        slider->SetColour(ends[i][0], ends[i][1]);
        // Values 2, 5 and 8 set the three handles at different places.
        slider->SetValue(3 * i + 2);
    }
    Add(new ui::Slider({10, 85}, {200, 20}, 4))->SetValue(1);
    Draw();
    // The cut starts at the window's corner, so picture coordinates equal window coordinates: (15,
    // 15) is column 5, row 5 of the first slider, where its gradient begins.
    const ImageBuffer picture = FramePart(canvas->GetFrame(), WindowX, WindowY, 220, 115);
    WritePng(picture, "slider.png");
    // Each bar runs from its first colour on the left to its second on the right.
    EXPECT_EQ(RgbAt(picture, 15, 15), 0u);
    EXPECT_GT(PixR(RgbAt(picture, 200, 15)), 200);
    EXPECT_EQ(RgbAt(picture, 15, 40), 0xFF0000u);
    EXPECT_GT(PixB(RgbAt(picture, 200, 40)), 200);
    EXPECT_LT(PixR(RgbAt(picture, 200, 40)), 50);
    EXPECT_EQ(RgbAt(picture, 15, 65), 0xFFD820u);
}
} // namespace
