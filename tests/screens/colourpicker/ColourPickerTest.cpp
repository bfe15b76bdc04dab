// The colour picker over a drawn window: its boxes and read-out, typing clamped to 255,
// presses and drags on the field and the value bar, Tab, "Done" and the ways out
// without a colour, and the painted field and bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/ColourConversion.h"
#include "common/Numeric.h"
#include "graphics/PictureFiles.h"
#include "screens/colourpicker/ColourPickedCallback.h"
#include "screens/colourpicker/ColourPickerActivity.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/ToolkitFixture.h"

using ::testing::ElementsAre;

namespace
{
// Writes the outcome of a pick into the fixture's log in the order it happens, so a test can check
// both the colour and the callback's end. It holds a reference, so the log must outlive the picker
// that carries it.
class RecordingPick : public ColourPickedCallback
{
public:
    explicit RecordingPick(EventLog &log) : log(log) {}
    // The deletion is logged because the picker is handed the callback with new and nothing in the
    // tests frees it. An expected "deleted" therefore proves that closing released it, with or
    // without a pick before.
    ~RecordingPick() override { log.push_back("deleted"); }
    void ColourPicked(ui::Colour c) override
    {
        log.push_back("picked " + std::to_string(c.Red) + " " + std::to_string(c.Green) + " " +
                      std::to_string(c.Blue) + " " + std::to_string(c.Alpha));
    }

private:
    EventLog &log;
};

// Coloured bands beneath the picker.
class Scene : public ui::Window
{
public:
    Scene() : ui::Window({0, 0}, {WINDOWW, WINDOWH}) {}
    void OnDraw() override
    {
        for (int i = 0; i < 16; i++)
            GetCanvas()->FillRect(i * 101, 0, 101, WINDOWH, 40 + i * 12, 200 - i * 8, 120, 255);
    }
};

// Runs a picker above the scene. Events go through the engine rather than straight to the picker,
// so the engine's choice of window and component is tested too.
class ColourPickerTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        engine.ShowWindow(&scene);
        engine.Draw();
        engine.ForwardMouseMove(5, 5);
    }
    // Goes by the engine's current window, not by the picker member, because that pointer is stale
    // once a test has closed its picker. The cast yields null when the scene is on top, and then
    // there is nothing to free.
    void TearDown() override
    {
        // A picker a test left open.
        if (auto *left = dynamic_cast<ColourPickerActivity *>(engine.CurrentWindow))
        {
            // Closing comes before the delete so that the engine does not keep a pointer to a
            // freed window.
            left->CloseIfActive();
            delete left;
        }
        ToolkitTest::TearDown();
    }

    // The new picker becomes the engine's current window without a ShowWindow call here. The
    // member is good for reading until the picker closes, so tests look at the boxes first and
    // send Escape last.
    ColourPickerActivity *Open(ui::Colour colour)
    {
        picker = new ColourPickerActivity(colour, new RecordingPick(log));
        return picker;
    }
    // Window coordinates of the picker, through the engine.
    void Press(int dx, int dy) { Down(dx, dy), Up(dx, dy); }
    // The pointer is moved to the spot before the button goes down, as with a real mouse. The
    // offsets are added to the picker's position unclamped, so a test can also aim outside the
    // window.
    void Down(int x, int y)
    {
        engine.ForwardMouseMove(picker->Position.X + x, picker->Position.Y + y);
        engine.ForwardMouseDown(picker->Position.X + x, picker->Position.Y + y, 1);
    }
    void Move(int x, int y) { engine.ForwardMouseMove(picker->Position.X + x, picker->Position.Y + y); }
    void Up(int x, int y) { engine.ForwardMouseUp(picker->Position.X + x, picker->Position.Y + y, 1); }
    void Key(int key, int character = -1)
    {
        // A negative character means that the key code doubles as the character, which suits
        // digits and letters: Key('9') sends 57 for both.
        const std::uint16_t c = std::uint16_t(character < 0 ? key : character);
        engine.ForwardKeyPress(key, c, false, false, false);
        engine.ForwardKeyRelease(key, c, false, false, false);
    }
    // The box focused with the cursor after its text, then the keys typed.
    void TypeInto(ui::Textbox *box, const std::string &keys)
    {
        // The point lies inside a box of 30 by 17 pixels, so the click gives it the focus. Where
        // the click leaves the cursor does not matter, since the End key below moves it behind the
        // last digit, where backspaces can eat the old text.
        const ui::Point at = box->ScreenPosition() + ui::Point(5, 8);
        engine.ForwardMouseMove(at.X, at.Y);
        engine.ForwardMouseDown(at.X, at.Y, 1);
        engine.ForwardMouseUp(at.X, at.Y, 1);
        Key(279); // End
        for (char c : keys)
            Key(c == '\b' ? 8 : c);
    }
    std::vector<std::string> Boxes() const
    {
        return {picker->rValue->GetText(), picker->gValue->GetText(), picker->bValue->GetText(),
                picker->aValue->GetText()};
    }
    // Reads the picker's own fields instead of converting the boxes back, as a conversion to RGB
    // and back could round to another hue or saturation.
    std::tuple<int, int, int> Hsv() const
    {
        return {picker->currentHue, picker->currentSaturation, picker->currentValue};
    }

    Scene scene;
    ColourPickerActivity *picker = nullptr;
};

TEST_F(ColourPickerTest, OpensWithTheColourInTheBoxesAndTheReadOut)
{
    Open(ui::Colour(255, 0, 0, 255));
    EXPECT_EQ(engine.CurrentWindow, picker);
    EXPECT_EQ(picker->Size, ui::Point(266, 175));
    // The window is centred with integer division: 1351 / 2 gives 675 and 765 / 2 gives 382.
    EXPECT_EQ(picker->Position, ui::Point((1617 - 266) / 2, (940 - 175) / 2));
    EXPECT_EQ(Hsv(), std::make_tuple(0, 255, 255));
    EXPECT_EQ(picker->currentAlpha, 255);
    EXPECT_THAT(Boxes(), ElementsAre("255", "0", "0", "255"));
    // The read-out puts alpha first, then red, green and blue.
    EXPECT_EQ(picker->hexValue->GetText(), "0xFFFF0000");

    // Each box is 30 wide with a gap of 5, so the left edges fall at 5, 40, 75 and 110.
    int x = 5;
    for (ui::Textbox *box : {picker->rValue, picker->gValue, picker->bValue, picker->aValue})
    {
        EXPECT_EQ(box->Position, ui::Point(x, 152));
        EXPECT_EQ(box->Size, ui::Point(30, 17));
        EXPECT_EQ(box->GetLimit(), 3);
        EXPECT_EQ(box->GetInputType(), ui::Textbox::Digits);
        x += 35;
    }
    EXPECT_EQ(picker->hexValue->Position, ui::Point(150, 152));
    ASSERT_NE(picker->OkayButton, nullptr);
    EXPECT_EQ(picker->OkayButton->GetText(), "Done");
    EXPECT_EQ(picker->OkayButton->Position, ui::Point(221, 152));
    EXPECT_EQ(picker->OkayButton->Size, ui::Point(40, 17));
    EXPECT_EQ(picker->CancelButton, nullptr);

    // Small numbers show that each part is padded to two digits and that alpha, the last argument,
    // leads: 10 is 0A, 1 is 01, 2 is 02 and 171 is AB.
    picker->UpdateTextboxes(1, 2, 171, 10);
    EXPECT_EQ(picker->hexValue->GetText(), "0x0A0102AB");
    // Escape closes the picker, so TearDown finds the scene on top.
    Key(27);
}

TEST_F(ColourPickerTest, TypingIsClampedTo255AndAnEmptiedBoxIsZero)
{
    Open(ui::Colour(255, 0, 0, 255));
    // The value is pulled down to 255 and the rest follows the corrected number: red 255 with
    // green 255 and blue 0 is hue 60.
    TypeInto(picker->gValue, "999");
    EXPECT_EQ(picker->gValue->GetText(), "255");
    EXPECT_EQ(Hsv(), std::make_tuple(60, 255, 255)); // yellow
    EXPECT_EQ(picker->hexValue->GetText(), "0xFFFFFF00");
    // One backspace more than "255" has digits. The emptied box shows 0 rather than nothing, the
    // extra key does no harm, and the hue falls back to that of pure red.
    TypeInto(picker->gValue, "\b\b\b\b");
    EXPECT_EQ(picker->gValue->GetText(), "0");
    EXPECT_EQ(Hsv(), std::make_tuple(0, 255, 255));
    TypeInto(picker->aValue, "\b\b\b");
    EXPECT_EQ(picker->aValue->GetText(), "0");
    EXPECT_EQ(picker->currentAlpha, 0);
    // Letters do not get in.
    TypeInto(picker->bValue, "\bx7");
    EXPECT_EQ(picker->bValue->GetText(), "7");
    Key(27);
}

TEST_F(ColourPickerTest, PressesOnTheFieldAndTheBarSetHueSaturationAndValue)
{
    Open(ui::Colour(0, 0, 255, 255));
    // The field starts 5 pixels inside the window and has columns 0 to 255 and rows 0 to 128. A
    // column is scaled by 359 / 255 to a hue, so 255 gives 359. A row takes 2 off the saturation,
    // so row 128 would give 255 - 256 = -1 and is held at 0.
    Press(5 + 255, 5 + 128); // bottom-right of the field
    EXPECT_EQ(picker->currentHue, 359);
    EXPECT_EQ(picker->currentSaturation, 0);
    Press(5 + 0, 5 + 0);
    EXPECT_EQ(picker->currentHue, 0);
    EXPECT_EQ(picker->currentSaturation, 255);
    EXPECT_THAT(Boxes(), ElementsAre("255", "0", "0", "255"));
    // Column 100 is cut down to hue 140, not rounded to 141, and row 10 gives 255 - 2 * 10 = 235.
    Press(5 + 100, 5 + 10);
    EXPECT_EQ(picker->currentHue, 140); // 100 × 1.4078432 = 140.78
    EXPECT_EQ(picker->currentSaturation, 235);

    // The gap rows start no drag and change nothing.
    for (int dy : {129, 130, 131})
    {
        // Rows 129 to 131 lie between the field and the bar. Both drag flags are checked while the
        // button is still down, because the release would clear them.
        Down(5 + 50, 5 + dy);
        EXPECT_FALSE(picker->mouseDown) << dy;
        EXPECT_FALSE(picker->valueMouseDown) << dy;
        Up(5 + 50, 5 + dy);
        EXPECT_EQ(Hsv(), std::make_tuple(140, 235, 255)) << dy;
    }
    // On the bar the column is the value itself, with no scaling. Its rows run from 132 to 142, so
    // the presses here take the first row, the last row and the first one past the end.
    Press(5 + 100, 5 + 132); // the bar's top row
    EXPECT_EQ(picker->currentValue, 100);
    Press(5 + 30, 5 + 142);
    EXPECT_EQ(picker->currentValue, 30);
    Press(5 + 30, 5 + 143); // below the bar
    EXPECT_EQ(picker->currentValue, 30);
    int r = 0, g = 0, b = 0;
    // The boxes must show the hue and saturation left by the field together with the value left by
    // the bar, which proves that neither press reset the other's part.
    HsvToRgb(140, 235, 30, &r, &g, &b);
    EXPECT_THAT(Boxes(), ElementsAre(std::to_string(r), std::to_string(g), std::to_string(b), "255"));
    Key(27);
}

TEST_F(ColourPickerTest, DragsStayInRangeAndTheReleaseMovesOnlyTheMarks)
{
    Open(ui::Colour(0, 255, 0, 200));
    Down(5 + 10, 5 + 10);
    // A drag that began on the field goes on outside the window, and each coordinate is held at
    // the nearest edge: far up and left is hue 0 with saturation 255, far down and right is hue
    // 359 with saturation 0.
    Move(-300, -300);
    EXPECT_EQ(picker->currentHue, 0);
    EXPECT_EQ(picker->currentSaturation, 255);
    Move(900, 900);
    EXPECT_EQ(picker->currentHue, 359);
    EXPECT_EQ(picker->currentSaturation, 0);
    Move(5 + 100, 5 + 50);
    // Taken after the last move and before the release, to show that the release leaves the boxes
    // alone.
    const std::vector<std::string> shown = Boxes();
    // Released elsewhere: the boxes keep the last move's colour, the marks follow.
    Up(5 + 200, 5 + 20);
    EXPECT_EQ(Boxes(), shown);
    // The release at column 200 and row 20 still sets the marks: 200 * 1.4078432 is 281.57, cut to
    // 281, and 255 - 2 * 20 is 215.
    EXPECT_EQ(picker->currentHue, int(200 * 1.4078432f));
    EXPECT_EQ(picker->currentSaturation, 215);
    EXPECT_FALSE(picker->mouseDown);
    // Without a drag, moves change nothing.
    Move(5 + 10, 5 + 10);
    // Row 10 would have given 235 had the drag still been on.
    EXPECT_EQ(picker->currentSaturation, 215);

    // Row 137 is inside the bar. The moves that follow leave it sideways, and the value stops at 0
    // and 255.
    Down(5 + 100, 5 + 137);
    ASSERT_TRUE(picker->valueMouseDown);
    Move(-50, 137);
    EXPECT_EQ(picker->currentValue, 0);
    Move(1000, 137);
    EXPECT_EQ(picker->currentValue, 255);
    Up(1000, 137);
    EXPECT_FALSE(picker->valueMouseDown);
    // Alpha has a box but no part in either drag, so it keeps the 200 it was opened with.
    EXPECT_EQ(picker->currentAlpha, 200);
    Key(27);
}

TEST_F(ColourPickerTest, TabGoesRoundTheFourBoxes)
{
    Open(ui::Colour(1, 2, 3, 4));
    // An empty string types nothing; the call is made for the click that focuses the red box.
    TypeInto(picker->rValue, "");
    Key(9);
    EXPECT_TRUE(picker->gValue->IsFocused());
    Key(9);
    EXPECT_TRUE(picker->bValue->IsFocused());
    Key(9);
    EXPECT_TRUE(picker->aValue->IsFocused());
    Key(9);
    EXPECT_TRUE(picker->rValue->IsFocused());
    // The whole text is selected, so typing replaces it.
    Key('9');
    // Without the selection the box would read "19" or "91", as it held "1".
    EXPECT_EQ(picker->rValue->GetText(), "9");
    Key(27);
}

TEST_F(ColourPickerTest, DoneHandsTheColourOverAndTheOtherWaysOutDoNot)
{
    Open(ui::Colour(10, 20, 30, 255));
    TypeInto(picker->aValue, "\b\b\b128");
    const ui::Point done = picker->OkayButton->ScreenPosition() + ui::Point(20, 8);
    engine.ForwardMouseMove(done.X, done.Y);
    engine.ForwardMouseDown(done.X, done.Y, 1);
    engine.ForwardMouseUp(done.X, done.Y, 1);
    // The colour must arrive before the callback is deleted, so the order of the two entries
    // matters as much as their presence.
    EXPECT_THAT(Take(), ElementsAre("picked 10 20 30 128", "deleted"));
    EXPECT_EQ(engine.CurrentWindow, &scene);

    Open(ui::Colour(10, 20, 30, 255));
    TypeInto(picker->rValue, "\b\b\b77");
    Key(13); // Return presses "Done"
    EXPECT_THAT(Take(), ElementsAre("picked 77 20 30 255", "deleted"));

    Open(ui::Colour(10, 20, 30, 255));
    Key(27);
    EXPECT_THAT(Take(), ElementsAre("deleted"));
    EXPECT_EQ(engine.CurrentWindow, &scene);

    Open(ui::Colour(10, 20, 30, 255));
    // The point is far outside the picker, whose corner is at 675, 382. Such a press closes it as
    // Escape does: the callback is freed but gets no colour.
    engine.ForwardMouseMove(20, 20);
    engine.ForwardMouseDown(20, 20, 1);
    engine.ForwardMouseUp(20, 20, 1);
    EXPECT_THAT(Take(), ElementsAre("deleted"));
    EXPECT_EQ(engine.CurrentWindow, &scene);

    // Without a callback "Done" only closes.
    new ColourPickerActivity(ui::Colour(1, 1, 1, 1), nullptr);
    // The picker made above is not stored in the member, which still points at an earlier one, so
    // from here the test looks at the engine alone.
    Key(13);
    EXPECT_EQ(engine.CurrentWindow, &scene);
}

TEST_F(ColourPickerTest, TheFieldAndTheBarArePaintedWithTheCrossAndTheIndicator)
{
    Open(ui::Colour(200, 80, 40, 255));
    const auto [hue, saturation, value] = Hsv();
    for (int frame = 0; frame < 20; frame++)
        engine.Draw();
    const int x0 = picker->Position.X;
    const int y0 = picker->Position.Y;
    // From the left come the white window edge, then the grey frame at 4, then the field and the
    // bar from 5 on.
    EXPECT_EQ(At(x0, y0 + 50), PixRGB(255, 255, 255));
    EXPECT_EQ(At(x0 + 4, y0 + 50), PixRGB(180, 180, 180));
    EXPECT_EQ(At(x0 + 4, y0 + 140), PixRGB(180, 180, 180));
    // A field pixel away from the cross: hue of its column, saturation of its row.
    int r = 0, g = 0, b = 0;
    // Hue 3 scales to 3 * 255 / 359 = 2.13 and is the first to land in column 2, as hue 2 gives
    // 1.42. Row 100 has saturation 255 - 200 = 55. The whole field is painted at the current
    // value.
    HsvToRgb(3, 255 - 2 * 100, value, &r, &g, &b); // column 2 is first painted by hue 3
    EXPECT_EQ(At(x0 + 5 + 2, y0 + 5 + 100), PixRGB(r, g, b));
    HsvToRgb(359, 255, value, &r, &g, &b);
    EXPECT_EQ(At(x0 + 5 + 255, y0 + 5), PixRGB(r, g, b));
    // The bar shows the current hue and saturation with the column as the value. Column 250 is
    // clear of the indicator, which stands at the colour's own value.
    HsvToRgb(hue, saturation, 250, &r, &g, &b);
    EXPECT_EQ(At(x0 + 5 + 250, y0 + 140), PixRGB(r, g, b));

    // The cross and the indicator in contrast grey; the cross's centre stays the field's.
    const auto contrast = [](Pixel p) { return p == 0x404040 || p == 0xC0C0C0; };
    // The reverse of what a press does: the hue is scaled back to a column and the saturation
    // halved to a row, so a saturation of 204 would sit at row 25.
    const int cx = x0 + 5 + ScaleToByte(float(hue), 0, 359);
    const int cy = y0 + 5 + (255 - saturation) / 2;
    for (const auto &[ax, ay] : {std::pair{cx, cy - 5}, std::pair{cx, cy - 1}, std::pair{cx, cy + 5},
                                std::pair{cx - 5, cy}, std::pair{cx + 1, cy}, std::pair{cx + 5, cy}})
        EXPECT_TRUE(contrast(At(ax, ay))) << ax - cx << "," << ay - cy;
    // The arms reach 5 pixels from the centre; the centre itself and the sixth pixel must still
    // show the field.
    EXPECT_FALSE(contrast(At(cx, cy)));
    EXPECT_FALSE(contrast(At(cx + 6, cy)));
    // The indicator is two pixels wide and begins at the bar's top row, 5 + 132 = 137 below the
    // window's edge.
    for (int y = y0 + 137; y <= y0 + 146; y++)
    {
        EXPECT_TRUE(contrast(At(x0 + 5 + value, y))) << y - y0;
        EXPECT_TRUE(contrast(At(x0 + 6 + value, y))) << y - y0;
    }
    // A margin of 30 on each side of the 266 by 175 window gives 326 by 235. The picture is for
    // looking at; no check reads it.
    WritePng(FramePart(canvas->GetFrame(), x0 - 30, y0 - 30, 326, 235), "colour-picker.png");
    Key(27);
}
} // namespace
