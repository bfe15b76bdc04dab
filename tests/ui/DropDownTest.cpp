// The drop-down selector and its pop-up driven through the engine, read back from the
// frame.
#include <gtest/gtest.h>

#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "ui/Button.h"
#include "ui/DropDown.h"
#include "ui/DropDownWindow.h"
#include "ui/Panel.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using Option = ui::DropDown::Option;

// Logs each reported option as "text=value".
class OptionLog : public ui::DropDownAction
{
public:
    explicit OptionLog(EventLog &log) : log(log) {}
    // Called with the option that was selected, which can differ in value from the button clicked
    // when two options share a text.
    void OptionChangedCallback(ui::DropDown *, Option option) override
    {
        log.push_back(option.first + "=" + std::to_string(option.second));
    }

private:
    EventLog &log;
};

// A 100 by 16 drop-down at (50, 60) of the window, that is (150, 160) on the frame.
class DropDownTest : public WidgetTest
{
protected:
    // Frame coordinates of the box's top left corner; the window's own position is already added
    // in.
    static constexpr int X = WindowX + 50;
    static constexpr int Y = WindowY + 60;

    // The action is set after the options are in, so the log holds only what happens once the box
    // is filled.
    ui::DropDown *AddDropDown(const std::vector<Option> &options)
    {
        auto *dropDown = Add(new ui::DropDown({50, 60}, {100, 16}));
        for (const Option &option : options)
            dropDown->AddOption(option);
        dropDown->SetAction(new OptionLog(log));
        return dropDown;
    }
    // Clicks the box and returns the pop-up it opened.
    ui::DropDownWindow *Open()
    {
        Draw();
        Click(X + 50, Y + 8);
        // The cast gives null when the click opened no pop-up. EXPECT is used because ASSERT
        // cannot return from a function with a result; a caller that goes on to use the pointer
        // has to check it.
        auto *popup = dynamic_cast<ui::DropDownWindow *>(engine.CurrentWindow);
        EXPECT_NE(popup, nullptr);
        return popup;
    }
};

TEST_F(DropDownTest, WithNoSelectionTheBoxIsEmpty)
{
    ui::DropDown *dropDown = AddDropDown({{"Air", 0}, {"Gravity", 1}});
    // The answer for no selection: an empty text with the value -1.
    EXPECT_EQ(dropDown->GetOption(), Option("", -1));
    Draw();
    EXPECT_EQ(Rgb(X, Y), std::make_tuple(200, 200, 200));         // border
    EXPECT_EQ(Rgb(X - 1, Y - 1), std::make_tuple(0, 0, 0));       // background around it
    // The area is the box without its one-pixel border, 98 by 14. The background is black and the
    // text white, so the largest red value tells whether any text is drawn.
    EXPECT_EQ(MaxRed(X + 1, Y + 1, 98, 14), 0);                    // no text

    dropDown->SelectByValue(1);
    Draw();
    EXPECT_EQ(dropDown->GetOption(), Option("Gravity", 1));
    EXPECT_EQ(MaxRed(X + 1, Y + 1, 98, 14), 255);
    // The pointer over the box draws the hover look.
    MoveTo(X + 5, Y + 5);
    EXPECT_TRUE(dropDown->hovered);
    Draw();
    EXPECT_EQ(Rgb(X + 1, Y + 1), std::make_tuple(20, 20, 20));
    EXPECT_EQ(Rgb(X, Y), std::make_tuple(255, 255, 255));
}

// Two options are equal only when both text and value match, so the same text may appear twice
// with different values.
TEST_F(DropDownTest, AddingAnOptionTwiceKeepsOneUnlessTheValueDiffers)
{
    ui::DropDown *dropDown = AddDropDown({{"Air", 0}, {"Air", 0}});
    EXPECT_EQ(dropDown->options.size(), 1u);
    dropDown->AddOption({"Air", 1});
    EXPECT_THAT(dropDown->options, ElementsAre(Option("Air", 0), Option("Air", 1)));
}

TEST_F(DropDownTest, ThePopUpLiesOverTheBoxWithOneButtonPerOption)
{
    ui::DropDown *dropDown = AddDropDown({{"One", 1}, {"Two", 2}, {"Three", 3}});
    dropDown->Appearance.BackgroundNormal = ui::Colour(1, 2, 3, 255);
    ui::DropDownWindow *popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->owner, dropDown);
    // The pop-up starts 5 left of the box and 3 above it and is 10 wider, so it also reaches 5
    // past the right side.
    EXPECT_EQ(popup->Position, ui::Point(X - 5, Y - 3));
    // The height is 3 * 16 + 1 = 49: one row for each option and one pixel above the first.
    EXPECT_EQ(popup->Size, ui::Point(110, 49));
    ASSERT_EQ(popup->GetComponentCount(), 3);
    for (int j = 0; j < 3; j++)
    {
        auto *item = dynamic_cast<ui::Button *>(popup->GetComponent(j));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Position, ui::Point(1, 16 * j + 1));
        EXPECT_EQ(item->Size, ui::Point(108, 16));
        EXPECT_EQ(item->GetText(), dropDown->options[j].first);
        EXPECT_EQ(item->Appearance.BackgroundNormal, ui::Colour(1, 2, 3, 255));
        // Only the first button draws a top line. The others rely on the bottom line of the button
        // above, or each boundary would be two pixels thick.
        EXPECT_EQ(item->Appearance.BorderSideTop, j == 0 ? 1 : 0);
        EXPECT_EQ(item->Appearance.BorderSideBottom, 1);
    }
    // Drawn: the buttons share their lines, one pixel inside the black pop-up.
    MoveTo(1000, 800);
    Draw();
    // The first button's corner: the pop-up's (X - 5, Y - 3) plus the button's own (1, 1). The
    // rows below count from this Y - 2.
    EXPECT_EQ(Rgb(X - 4, Y - 2), std::make_tuple(200, 200, 200));
    EXPECT_EQ(Rgb(X, Y - 2 + 15), std::make_tuple(200, 200, 200));
    EXPECT_EQ(Rgb(X, Y - 2 + 16), std::make_tuple(0, 0, 0)); // the second button draws no top line
    EXPECT_EQ(Rgb(X, Y - 2 + 17), std::make_tuple(1, 2, 3));
    // The bottom line of the third button: it starts at row 32 and its last row is 32 + 15 = 47.
    EXPECT_EQ(Rgb(X - 4, Y - 2 + 47), std::make_tuple(200, 200, 200));
    // Escape closes the pop-up, so the test ends with no window left on top of the fixture's own.
    Type(27);
}

TEST_F(DropDownTest, ChoosingSelectsAndReportsTheFirstOptionOfThatText)
{
    ui::DropDown *dropDown = AddDropDown({{"One", 1}, {"Two", 2}, {"Two", 3}});
    Open();
    Click(X + 20, Y - 2 + 2 * 16 + 8); // the third button, "Two" with value 3
    EXPECT_EQ(engine.CurrentWindow, window);
    // The choice is looked up by its text, so the click on the button for value 3 selects index 1
    // and reports value 2.
    EXPECT_THAT(Take(), ElementsAre("Two=2"));
    EXPECT_EQ(dropDown->selectedIndex, 1);
    EXPECT_EQ(dropDown->GetOption(), Option("Two", 2));
    Draw();
    EXPECT_EQ(MaxRed(X + 1, Y + 1, 98, 14), 255);
}

TEST_F(DropDownTest, EscapeOrAPressOutsideClosesWithoutAChange)
{
    // Three ways out that choose nothing: the Escape key, a press far away, and a press one pixel
    // beyond the pop-up's left edge at X - 5.
    const std::function<void()> closers[] = {
        [this] { Type(27); },
        [this] { Press(1000, 800); },
        [this] { Press(X - 6, Y + 8); }, // just left of the pop-up, over the box
    };
    ui::DropDown *dropDown = AddDropDown({{"One", 1}, {"Two", 2}, {"Three", 3}});
    // A selection other than the first, so that a reset to no option or to the first one would be
    // noticed.
    dropDown->SelectByText("Three");
    for (const auto &close : closers)
    {
        ASSERT_NE(Open(), nullptr);
        close();
        EXPECT_EQ(engine.CurrentWindow, window);
        EXPECT_EQ(dropDown->GetOption(), Option("Three", 3));
        // Ends the press that closed the pop-up, so that the next round's click starts with no
        // button held. After Escape there is no press to end.
        Release(1000, 800);
    }
    // Nothing is logged in the whole test: closing without a choice reports nothing, and neither
    // does SelectByText.
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(DropDownTest, InAPanelThePopUpIsPlacedFromTheWindowOnly)
{
    auto *panel = Add(new ui::Panel({200, 50}, {200, 100}));
    auto *dropDown = new ui::DropDown({10, 20}, {80, 16});
    panel->AddChild(dropDown);
    dropDown->AddOption({"Only", 7});
    // The handler is called directly, so no pointer movement or press through the engine is needed
    // to open the pop-up.
    dropDown->OnMouseClick(1, 1, 1);
    auto *popup = dynamic_cast<ui::DropDownWindow *>(engine.CurrentWindow);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Position, ui::Point(WindowX + 10 - 5, WindowY + 20 - 3));
    // The same rule as in a plain window: 80 + 10 wide, and 16 + 1 high for the single option.
    EXPECT_EQ(popup->Size, ui::Point(90, 17));
    Type(27);
    EXPECT_EQ(engine.CurrentWindow, window);
}

TEST_F(DropDownTest, RemovingAndReplacingOptionsKeepTheSelectionInTheList)
{
    ui::DropDown *dropDown = AddDropDown({{"A", 1}, {"B", 2}, {"A", 3}, {"C", 4}});
    dropDown->SelectByText("C");
    // Removes both options named "A", whatever their values. One lay before "B" and one after it,
    // so the selected "C" moves from index 3 to 1 and the selection has to follow it.
    dropDown->RemoveOption("A");
    EXPECT_THAT(dropDown->options, ElementsAre(Option("B", 2), Option("C", 4)));
    EXPECT_EQ(dropDown->GetOption(), Option("C", 4));
    // A text or value that is not in the list leaves the selection as it was.
    dropDown->SelectByText("none");
    dropDown->SelectByValue(99);
    EXPECT_EQ(dropDown->GetOption(), Option("C", 4));
    // Removing the selected option itself leaves nothing selected; no neighbour takes its place.
    dropDown->RemoveOption("C");
    EXPECT_EQ(dropDown->selectedIndex, -1);

    dropDown->SetOptions({{"X", 1}, {"Y", 2}, {"Z", 3}});
    dropDown->SelectByValue(3);
    // SetOptions keeps the index and not the option: index 2 was "Z" and is now "R".
    dropDown->SetOptions({{"P", 5}, {"Q", 6}, {"R", 7}});
    EXPECT_EQ(dropDown->GetOption(), Option("R", 7));
    // Index 2 is past the end of a list of two, so the selection is dropped and the box is drawn
    // empty.
    dropDown->SetOptions({{"P", 5}, {"Q", 6}});
    EXPECT_EQ(dropDown->GetOption(), Option("", -1));
    Draw();
    EXPECT_EQ(MaxRed(X + 1, Y + 1, 98, 14), 0);
}

TEST_F(DropDownTest, Picture)
{
    ui::DropDown *closed = AddDropDown({{"Vertical", 0}, {"Radial", 1}, {"Off", 2}});
    closed->SelectByValue(1);
    auto *open = Add(new ui::DropDown({200, 60}, {100, 16}));
    // The value is the list's size before the option is added, which numbers them 0, 1 and 2.
    for (const char *text : {"Void", "Solid", "Loop"})
        open->AddOption({text, int(open->options.size())});
    open->SelectByText("Solid");
    Draw();
    Click(WindowX + 250, Y + 8);
    // The list's rows start at Y - 2, so Y + 24 is 26 pixels down, in the second row (16 to 31):
    // "Solid" is drawn hovered.
    MoveTo(WindowX + 250, Y + 8 + 16);
    Ticks(1);
    Draw();
    // The part starts 20 pixels left of the closed box and 20 above it, so that box's corner is at
    // (20, 20) in the picture and the open one's at (170, 20).
    const ImageBuffer picture = FramePart(canvas->GetFrame(), X - 20, Y - 20, 300, 80);
    // Written before the checks, so the picture is there to look at even when one of them fails.
    WritePng(picture, "dropdown.png");
    // The closed one's frame (dimmed under the open list) and text; the open one's list
    // reaching below its box.
    const Pixel frame = RgbAt(picture, 20, 20);
    EXPECT_TRUE(PixR(frame) > 150 && PixR(frame) == PixG(frame) && PixG(frame) == PixB(frame)) << frame;
    EXPECT_GT(CountOther(picture, 0, 22, 22, 90, 12), 10);
    // The closed box ends at row 36, so everything from row 40 down must be black.
    EXPECT_EQ(CountOther(picture, 0, 22, 40, 100, 40), 0);
    // Row 48 is below the open box but inside its list, which ends at row 20 - 3 + 49 = 66.
    EXPECT_GT(CountOther(picture, 0, 170, 48, 100, 14), 10);
    Type(27);
}
} // namespace
