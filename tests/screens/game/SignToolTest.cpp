// The sign tool and window on a real controller: hits strictly inside labels, the
// 16-sign limit, live edits, move mode, delete, the pointer pixels and a picture.
#include <string>

#include "GameControllerFixture.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PictureFiles.h"
#include "screens/game/SignTool.h"
#include "screens/game/SignWindow.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Button.h"
#include "ui/DropDown.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/KeyCodes.h"

namespace
{
constexpr int LeftButton = 1;
} // namespace

class SignToolTest : public GameControllerTest
{
protected:
    void SetUp() override
    {
        Engine().SetSize(WINDOWW, WINDOWH);
        GameControllerTest::SetUp();
    }
    // Undoes SetUp in reverse, so the controller's windows are gone before the engine loses its
    // size.
    void TearDown() override
    {
        GameControllerTest::TearDown();
        Engine().SetSize(0, 0);
    }

    SignTool &Signs() { return *static_cast<SignTool *>(ToolNamed("DEFAULT_UI_SIGN")); }
    // Calls the tool directly instead of sending mouse events. The result is null when the click
    // left something other than a sign window on top.
    SignWindow *ClickAt(int x, int y)
    {
        Signs().Click(&Sim(), Model().GetBrush(), ui::Point(x, y));
        return dynamic_cast<SignWindow *>(Engine().CurrentWindow);
    }
    // Relies on the window adding its title label first, since the cast is unchecked.
    std::string Title(ui::Window *window)
    {
        return static_cast<ui::Label *>(window->GetComponent(0))->GetText();
    }
    ui::Button *ButtonNamed(ui::Window *window, const std::string &caption)
    {
        for (ui::Component *component : window->Components)
            if (auto *button = dynamic_cast<ui::Button *>(component); button && button->GetText() == caption)
                return button;
        ADD_FAILURE() << caption;
        return nullptr;
    }
    void ClickButton(ui::Window *window, const std::string &caption)
    {
        ui::Button *button = ButtonNamed(window, caption);
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // without the click.
        ASSERT_NE(button, nullptr);
        // A button's position is relative to its window, so the two are added to get screen
        // coordinates. A button at (105, 48) sized 66 by 16 is clicked at the window's corner plus
        // (138, 56).
        const ui::Point centre = window->Position + button->Position + ui::Point(button->Size.X / 2, button->Size.Y / 2);
        Click(centre.X, centre.Y, LeftButton);
    }
    void Type(const std::string &text)
    {
        // The step through unsigned char stops characters above 127 from being sign-extended: 0xA0
        // becomes 160, not 65440.
        for (char c : text)
            Engine().ForwardKeyPress(c, std::uint16_t(static_cast<unsigned char>(c)), false, false, false);
    }
    // Puts the sign straight into the simulation, past the window and the tool's limit. The
    // default justification, 1, is the centred one.
    void AddSign(const std::string &text, int x, int y, int justification = 1)
    {
        Sim().signs.push_back(Sign(text, x, y, justification));
    }
    // The box is measured on the text as displayed, which is what the tool's hit test has to agree
    // with.
    Sign::Box BoxOf(int index) { return Sim().signs[index].Bounds(Sim().signs[index].DisplayText(Sim())); }
};

TEST_F(SignToolTest, LabelBorderIsNoHit)
{
    AddSign("border", 200, 200);
    const Sign::Box box = BoxOf(0);
    // One point on each edge of the box, 5 pixels along from a corner. Lying exactly on an edge
    // counts as outside, so each click starts a new sign at that point.
    const ui::Point borders[] = {{box.left, box.top + 5},
                                 {box.left + box.width, box.top + 5},
                                 {box.left + 5, box.top},
                                 {box.left + 5, box.top + box.height}};
    for (const ui::Point &point : borders)
    {
        SignWindow *window = ClickAt(point.X, point.Y);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Title(window), "New sign");
        EXPECT_EQ(window->signID, -1);
        EXPECT_EQ(window->signPosition, point);
        // Escape drops the unsaved sign, so no new label gets in the way of the next point.
        Press(KeyEscape);
        EXPECT_EQ(Engine().CurrentWindow, &View());
    }
    // One pixel in from the corner is already a hit. The window then takes the sign's own
    // position, (200, 200), and not the clicked one.
    SignWindow *window = ClickAt(box.left + 1, box.top + 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Title(window), "Edit sign");
    EXPECT_EQ(window->textField->GetText(), "border");
    EXPECT_EQ(window->signPosition, ui::Point(200, 200));
    Press(KeyEscape);
    EXPECT_EQ(Sim().signs.size(), 1u);
}

TEST_F(SignToolTest, EarlierOfOverlappingLabelsIsEdited)
{
    AddSign("first", 300, 300);
    AddSign("second", 304, 302);
    SignWindow *window = ClickAt(303, 290);
    ASSERT_NE(window, nullptr);
    // The labels overlap, being anchored 4 by 2 pixels apart, and the lower index wins.
    EXPECT_EQ(window->signID, 0);
    Press(KeyEscape);
}

TEST_F(SignToolTest, SixteenSignsOpenOnlyEdits)
{
    // Lays the signs out in two rows of eight, 60 pixels apart, so their labels can be hit
    // separately. Sign 15 stands at (100 + 60 * 7, 100 + 60 * 1) = (520, 160).
    for (int i = 0; i < SignTool::MaxSigns; i++)
        AddSign("s" + std::to_string(i), 100 + 60 * (i % 8), 100 + 60 * (i / 8));
    // At the limit a click on free ground opens nothing, while a click on an existing label still
    // opens it for editing.
    EXPECT_EQ(ClickAt(1000, 700), nullptr);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    const Sign::Box box = BoxOf(15);
    SignWindow *window = ClickAt(box.left + 2, box.top + 2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->signID, 15);
    Press(KeyEscape);
}

TEST_F(SignToolTest, NewSignExistsOnlyAfterOk)
{
    SignWindow *window = ClickAt(500, 500);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->justification->GetOption().second, 1);
    Type("hello");
    // Typing for a new sign stays in the text field. The simulation gets the sign when OK is
    // pressed.
    EXPECT_TRUE(Sim().signs.empty());
    Press(KeyReturn);
    ASSERT_EQ(Sim().signs.size(), 1u);
    EXPECT_EQ(Sim().signs[0].text, "hello");
    EXPECT_EQ(Sim().signs[0].x, 500);
    EXPECT_EQ(Sim().signs[0].y, 500);
    EXPECT_EQ(Sim().signs[0].justification, 1);

    // An empty text makes nothing; the text stops at 45 characters.
    ClickAt(600, 600);
    Press(KeyReturn);
    EXPECT_EQ(Sim().signs.size(), 1u);
    ClickAt(600, 600);
    // Of the 50 characters typed, the last 5 are dropped.
    Type(std::string(50, 'a'));
    Press(KeyReturn);
    ASSERT_EQ(Sim().signs.size(), 2u);
    EXPECT_EQ(Sim().signs[1].text, std::string(45, 'a'));
}

TEST_F(SignToolTest, LiveEditsStay)
{
    AddSign("abc", 400, 400, 0);
    // Measured while the text is "abc" and used again further down, which works because the same
    // text is put back before the second click.
    const Sign::Box box = BoxOf(0);
    ClickAt(box.left + 2, box.top + 2);
    for (int i = 0; i < 3; i++)
        Press(KeyBackspace);
    EXPECT_EQ(Sim().signs[0].text, "");
    // Confirming an empty text keeps an existing sign, unlike a new one, which would not be
    // created.
    Press(KeyReturn);
    ASSERT_EQ(Sim().signs.size(), 1u);
    EXPECT_EQ(Sim().signs[0].text, "");

    Sim().signs[0].text = "abc";
    ClickAt(box.left + 2, box.top + 2);
    Type("de");
    // Escape closes the window but takes nothing back, because each key has already changed the
    // sign itself.
    Press(KeyEscape);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    EXPECT_EQ(Sim().signs[0].text, "abcde");
    EXPECT_EQ(Sim().signs[0].justification, 0);
}

TEST_F(SignToolTest, NoneMakesASignWithoutPointer)
{
    SignWindow *window = ClickAt(700, 300);
    ASSERT_NE(window, nullptr);
    // Option 3 is "None", the choice without a pointer.
    window->justification->SelectByValue(3);
    Type("none");
    Press(KeyReturn);
    ASSERT_EQ(Sim().signs.size(), 1u);
    EXPECT_EQ(Sim().signs[0].justification, 3);

    // Drawn by an open window: the label but no pointer pixels.
    AddSign("left", 100, 500, 0);
    window = ClickAt(10, 850);
    ASSERT_NE(window, nullptr);
    // Clearing first means that the pixels read below come from this one draw of the window.
    canvas->Clear();
    window->DispatchDraw();
    EXPECT_EQ(At(700, 300) & 0xFFFFFF, 0u);
    EXPECT_EQ(At(701, 299) & 0xFFFFFF, 0u);
    // The sign with a pointer serves as the contrast: its anchor pixel is lit, so the dark pixels
    // above are not due to signs going undrawn.
    EXPECT_EQ(At(100, 500) & 0xFFFFFF, PixRGB(192, 192, 192));
    Press(KeyEscape);
}

TEST_F(SignToolTest, MoveEndsOnAPressAndOkStoresThePlace)
{
    AddSign("mover", 300, 300, 0);
    const Sign::Box box = BoxOf(0);
    SignWindow *window = ClickAt(box.left + 2, box.top + 2);
    ASSERT_NE(window, nullptr);
    // The new justification reaches the sign as a live edit, without OK, as the check after the
    // Move click shows.
    window->justification->SelectByValue(2);
    ClickButton(window, "Move");
    EXPECT_TRUE(window->signMoving);
    EXPECT_EQ(Sim().signs[0].justification, 2);
    Engine().ForwardMouseMove(800, 600);
    EXPECT_EQ(Sim().signs[0].x, 800);
    EXPECT_EQ(Sim().signs[0].y, 600);
    Engine().ForwardMouseMove(1605, 600); // beyond the simulation area: ignored
    EXPECT_EQ(Sim().signs[0].x, 800);
    Press(KeyEscape); // swallowed while moving
    EXPECT_EQ(Engine().CurrentWindow, window);

    // A press on the Delete button only ends move mode.
    ClickButton(window, "Delete");
    EXPECT_FALSE(window->signMoving);
    ASSERT_EQ(Sim().signs.size(), 1u);
    EXPECT_EQ(Engine().CurrentWindow, window);
    // OK after a move must keep the place the mouse last gave, (800, 600), and not return the sign
    // to (300, 300).
    Press(KeyReturn);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    EXPECT_EQ(Sim().signs[0].x, 800);
    EXPECT_EQ(Sim().signs[0].y, 600);
    EXPECT_EQ(Sim().signs[0].justification, 2);
}

TEST_F(SignToolTest, DeleteTheFirstOfThree)
{
    AddSign("one", 200, 100, 0);
    AddSign("two", 200, 200, 0);
    AddSign("three", 200, 300, 0);
    const Sign::Box box = BoxOf(0);
    SignWindow *window = ClickAt(box.left + 2, box.top + 2);
    ASSERT_NE(window, nullptr);
    ClickButton(window, "Delete");
    EXPECT_EQ(Engine().CurrentWindow, &View());
    // The later signs move down one index, so "two" is now sign 0.
    ASSERT_EQ(Sim().signs.size(), 2u);
    EXPECT_EQ(Sim().signs[0].text, "two");
    EXPECT_EQ(Sim().signs[1].text, "three");
}

TEST_F(SignToolTest, PointerPixelsRunAwayFromTheLabel)
{
    // The two heights lie on either side of the turning point: at y = 18 the label is below and
    // the pointer runs down, at y = 19 it runs up. Justification 0 leans right and 2 leans left,
    // so for k = 3 the pixels are (303, 21) and (597, 16).
    AddSign("down", 300, 18, 0);
    AddSign("up", 600, 19, 2);
    SignWindow *window = ClickAt(10, 850);
    ASSERT_NE(window, nullptr);
    canvas->Clear();
    window->DispatchDraw();
    for (int k = 0; k < 4; k++)
    {
        EXPECT_EQ(At(300 + k, 18 + k) & 0xFFFFFF, PixRGB(192, 192, 192)) << k;
        EXPECT_EQ(At(600 - k, 19 - k) & 0xFFFFFF, PixRGB(192, 192, 192)) << k;
    }
    Press(KeyEscape);
}

TEST_F(SignToolTest, LayoutOfAnExistingSign)
{
    AddSign("layout", 400, 400, 2);
    const Sign::Box box = BoxOf(0);
    SignWindow *window = ClickAt(box.left + 2, box.top + 2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Size, ui::Point(250, 87));
    EXPECT_EQ(window->justification->GetOption().second, 2);
    EXPECT_EQ(window->justification->options.size(), 4u);
    // The hexadecimal escape ends at the space, so each caption is one icon byte, a space and the
    // word.
    EXPECT_EQ(window->justification->options[0].first, "\xA0 Left");
    EXPECT_EQ(window->justification->options[3].first, "\x9D None");
    ui::Button *move = ButtonNamed(window, "Move");
    ui::Button *remove = ButtonNamed(window, "Delete");
    ASSERT_TRUE(move && remove);
    // Move ends at 105 + 66 = 171, 3 pixels before Delete, which ends at 174 + 67 = 241, 9 pixels
    // short of the window's 250.
    EXPECT_EQ(move->Position, ui::Point(105, 48));
    EXPECT_EQ(move->Size, ui::Point(66, 16));
    EXPECT_EQ(remove->Position, ui::Point(174, 48));
    EXPECT_EQ(remove->Size, ui::Point(67, 16));
    EXPECT_EQ(window->OkayButton->Position, ui::Point(0, 71));
    EXPECT_TRUE(window->IsFocused(window->textField));
    Press(KeyEscape);
}

TEST_F(SignToolTest, WritesSignsPicture)
{
    for (int y = 500; y < 700; y++)
        for (int x = 200; x < 1400; x += 3)
            Sim().CreatePart(-1, x, y, (x / 30) % 2 ? PT_DUST : PT_WATR);
    AddSign("Left pointer", 300, 480, 0);
    AddSign("Centre pointer", 600, 480, 1);
    AddSign("Right pointer", 1100, 480, 2);
    AddSign("No pointer", 1300, 480, 3);
    // At y = 12 these signs are high enough for their pointers to run down, so the picture shows
    // both directions as well as the marked-up texts.
    AddSign("{c:12345|Save link}", 300, 12, 0);
    AddSign("{t:678|Thread link}", 600, 12, 1);
    AddSign("{s:sand|Search link}", 900, 12, 2);
    AddSign("{b|Button}", 1200, 12, 1);
    AddSign("Pressure: {p}", 300, 750, 0);
    AddSign("Temp: {t}", 600, 750, 1);
    Engine().Draw();
    // Ten signs are below the limit, so this click on free ground still opens a window.
    ASSERT_NE(ClickAt(1000, 800), nullptr);
    Type("A new sign");
    Engine().Draw();
    const Pixel *frame = canvas->GetFrame();
    WritePng(FramePart(frame, 0, 0, WINDOWW, WINDOWH), "signs.png");
    Press(KeyEscape);
}

TEST(SignToolIcon, FrameAndGlyphs)
{
    std::unique_ptr<ImageBuffer> icon(SignTool::MakeIcon(0, 26, 14));
    ASSERT_EQ(icon->Width, 26);
    EXPECT_EQ(icon->Buffer[0] & 0xFFFFFF, PixRGB(159, 159, 159));
    // Row 13, column 25 is entry 13 * 26 + 25 = 363, the last pixel of the 26 by 14 icon.
    EXPECT_EQ(icon->Buffer[13 * 26 + 25] & 0xFFFFFF, PixRGB(159, 159, 159));
    int lit = 0;
    // Leaves out the one-pixel frame, so a lit pixel here has to come from the glyphs.
    for (int y = 1; y < 13; y++)
        for (int x = 1; x < 25; x++)
            lit += (icon->Buffer[y * 26 + x] & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 0);
}
