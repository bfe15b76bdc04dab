// Text boxes: typing through the filters, the limit and the width, cursor keys,
// deletion by character and word, key repeat on a clock the test sets, masking, cut,
// copy and paste through the clipboard and the menu, the placeholder and drawing.
#include <gtest/gtest.h>

#include "Platform.h"
#include "graphics/Canvas.h"
#include "ui/Button.h"
#include "ui/ContextMenu.h"
#include "ui/Textbox.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;

namespace
{
constexpr int Backspace = 8, Return = 13, Delete = 127, Right = 275, Left = 276, Home = 278, End = 279;

class CountingAction : public ui::TextboxAction
{
public:
    explicit CountingAction(int &calls) : calls(calls) {}
    void TextChangedCallback(ui::Textbox *) override { calls++; }

private:
    int &calls;
};

// A focused 100 by 16 box at (20, 30) of the window.
class TextboxTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        box = Add(new ui::Textbox({20, 30}, {100, 16}, "", "Type here"));
        box->SetAction(new CountingAction(changes));
        window->FocusComponent(box);
    }
    void TearDown() override
    {
        Platform::SetTimeMsOverride(-1);
        WidgetTest::TearDown();
    }
    // Types each character of the text as its own key.
    void TypeText(const std::string &text)
    {
        for (char c : text)
            Type(c);
    }
    // Opens the box's menu with a right click and chooses the item at the index.
    void ChooseFromMenu(int index)
    {
        Click(X + 50, Y + 8, 3);
        ASSERT_EQ(engine.CurrentWindow, box->Menu);
        Ticks(1);
        Click(box->Menu->Position.X + 50, box->Menu->Position.Y + 1 + 15 * index + 8);
        ASSERT_EQ(engine.CurrentWindow, window);
    }
    static constexpr int X = WindowX + 20;
    static constexpr int Y = WindowY + 30;
    ui::Textbox *box = nullptr;
    int changes = 0;
};

TEST_F(TextboxTest, AOneLineBoxStopsAtItsWidthAndAMultiLineBoxDoesNot)
{
    // 100 less the margins leaves 92: eighteen 5-pixel letters measure 89, nineteen 94.
    TypeText(std::string(30, 'a'));
    EXPECT_EQ(box->GetText(), std::string(18, 'a'));
    EXPECT_EQ(changes, 30) << "a refused character still counts as a change";
    box->SetText("");
    box->SetMultiline(true);
    TypeText(std::string(30, 'a'));
    EXPECT_EQ(box->GetText(), std::string(30, 'a'));
}

TEST_F(TextboxTest, ALimitRefusesTheSixthCharacterButStillCallsTheAction)
{
    box->SetLimit(5);
    TypeText("abcde");
    changes = 0;
    Type('f');
    EXPECT_EQ(box->GetText(), "abcde");
    EXPECT_EQ(changes, 1);
    // A paste is cut to the room left.
    box->SetText("abc");
    PushClipboard("xyz");
    Type('v', true, 22);
    EXPECT_EQ(box->GetText(), "abcxy");
}

TEST_F(TextboxTest, DigitsDropLeadingZerosAndPasteOnlyDigits)
{
    box->SetInputType(ui::Textbox::Digits);
    TypeText("007");
    EXPECT_EQ(box->GetText(), "7");
    TypeText("x-");
    EXPECT_EQ(box->GetText(), "7");
    PushClipboard("a1b2c3");
    Type('v', true, 22);
    EXPECT_EQ(box->GetText(), "7123");
}

TEST_F(TextboxTest, ASignedNumberTakesTheMinusOnlyFirstAndOnce)
{
    box->SetInputType(ui::Textbox::SignedNumber);
    TypeText("-");
    TypeText("-5");
    EXPECT_EQ(box->GetText(), "-5");
    Type(Home);
    Type('-');
    EXPECT_EQ(box->GetText(), "-5");
    box->SetText("5");
    Type('-');
    EXPECT_EQ(box->GetText(), "5");
    Type(Home);
    Type('-');
    EXPECT_EQ(box->GetText(), "-5");
    EXPECT_TRUE(box->AcceptsCharacter('7'));
    EXPECT_FALSE(box->AcceptsCharacter('-'));
}

TEST_F(TextboxTest, CursorKeysAndDeletionByCharacterAndByWord)
{
    box->SetText("hello world");
    Type(Backspace, true);
    EXPECT_EQ(box->GetText(), "hello ");
    box->SetText("  foo bar");
    Type(Home);
    Type(Delete, true);
    EXPECT_EQ(box->GetText(), " bar");
    EXPECT_EQ(box->cursor, 0);

    box->SetText("abcd");
    Type(Left);
    Type(Left);
    Type(Backspace);
    EXPECT_EQ(box->GetText(), "acd");
    Type(Delete);
    EXPECT_EQ(box->GetText(), "ad");
    Type(Right);
    Type(Right); // stays at the end
    Type('e');
    Type(Home);
    Type(Backspace); // nothing before the cursor
    Type(End);
    Type(Delete);    // nothing after it
    EXPECT_EQ(box->GetText(), "ade");

    // ctrl+Backspace with only separators before the cursor clears up to it.
    box->SetText("  ..");
    Type(Backspace, true);
    EXPECT_EQ(box->GetText(), "");
}

TEST_F(TextboxTest, AHeldKeyRepeatsAfter300MillisecondsThenEvery30)
{
    Platform::SetTimeMsOverride(1000);
    box->SetText("abcdefghij");
    engine.ForwardKeyPress(Backspace, Backspace, false, false, false);
    EXPECT_EQ(box->GetText(), "abcdefghi");
    const std::pair<int, const char *> steps[] = {{1299, "abcdefghi"}, {1300, "abcdefgh"}, {1329, "abcdefgh"},
                                                  {1330, "abcdefg"},   {1360, "abcdef"},   {1390, "abcde"}};
    for (const auto &[now, text] : steps)
    {
        Platform::SetTimeMsOverride(now);
        Ticks(1);
        EXPECT_EQ(box->GetText(), text) << now;
    }
    engine.ForwardKeyRelease(Backspace, Backspace, false, false, false);
    Platform::SetTimeMsOverride(2000);
    Ticks(1);
    EXPECT_EQ(box->GetText(), "abcde");

    // ctrl+Backspace takes a word first; its repeats carry no ctrl and take characters.
    box->SetText("one two three");
    engine.ForwardKeyPress(Backspace, Backspace, false, true, false);
    EXPECT_EQ(box->GetText(), "one two ");
    Platform::SetTimeMsOverride(2300);
    Ticks(1);
    EXPECT_EQ(box->GetText(), "one two");
    Platform::SetTimeMsOverride(2330);
    Ticks(1);
    EXPECT_EQ(box->GetText(), "one tw");

    // Losing the focus disarms the repeat.
    window->FocusComponent(nullptr);
    Platform::SetTimeMsOverride(3000);
    Ticks(1);
    window->FocusComponent(box);
    Ticks(1);
    EXPECT_EQ(box->GetText(), "one tw");
}

TEST_F(TextboxTest, AMaskedBoxShowsGlyph141AndCopiesOrCutsNothing)
{
    box->SetMasked(true);
    box->SetText("secret");
    EXPECT_EQ(box->GetText(), "secret");
    EXPECT_EQ(box->Text, std::string(6, char(141)));
    PushClipboard("before");
    Type('a', true, 1);
    Type('c', true, 3);
    Type('x', true, 24);
    EXPECT_EQ(Clipboard(), "before");
    EXPECT_EQ(box->GetText(), "secret");

    Click(X + 50, Y + 8, 3);
    ASSERT_EQ(engine.CurrentWindow, box->Menu);
    std::vector<std::string> shown;
    for (ui::Button *button : box->Menu->buttons)
        shown.push_back(button->GetText() + (button->Enabled ? "" : " (disabled)"));
    EXPECT_THAT(shown, ElementsAre("Cut (disabled)", "Copy (disabled)", "Paste"));
    engine.CloseWindow();

    // Unmasked, the menu is whole again and ctrl+c copies.
    box->SetMasked(false);
    box->SetText("plain");
    Type('c', true, 3);
    EXPECT_EQ(Clipboard(), "plain");
}

TEST_F(TextboxTest, CutWithoutASelectionMovesTheWholeTextToTheClipboard)
{
    box->SetText("all of it");
    changes = 0;
    Type('x', true, 24);
    EXPECT_EQ(Clipboard(), "all of it");
    EXPECT_EQ(box->GetText(), "");
    EXPECT_EQ(box->cursor, 0);
    EXPECT_EQ(changes, 1);
    // An empty box cuts nothing and calls nothing.
    Type('x', true, 24);
    EXPECT_EQ(changes, 1);

    // With a selection only it goes; a paste replaces a selection.
    box->SetText("keep this");
    box->SelectionAnchor = 4;
    box->SelectionCursor = 9;
    box->UpdateSelection();
    Type('x', true, 24);
    EXPECT_EQ(Clipboard(), " this");
    EXPECT_EQ(box->GetText(), "keep");
    box->SelectAll();
    PushClipboard("new");
    Type('v', true, 22);
    EXPECT_EQ(box->GetText(), "new");
}

TEST_F(TextboxTest, AReadOnlyBoxStillCutsAndPastesThroughItsMenu)
{
    box->SetText("read only");
    box->ReadOnly = true;
    Type('z');
    Type(Backspace);
    Type('x', true, 24);
    EXPECT_EQ(box->GetText(), "read only");
    ChooseFromMenu(0); // Cut
    EXPECT_EQ(box->GetText(), "");
    EXPECT_EQ(Clipboard(), "read only");
    ChooseFromMenu(2); // Paste
    EXPECT_EQ(box->GetText(), "read only");
}

TEST_F(TextboxTest, APasteIsCleanedAndCutToTheWidth)
{
    PushClipboard(std::string("a\x08rb\nc\xC3\xA9") + std::string(40, 'd'));
    Type('v', true, 22);
    // Colour codes and the two-byte character gone, the newline a space, then what fits in 92.
    const std::string cleaned = "ab c" + std::string(40, 'd');
    // Into the empty box (measured −1) the half-glyph rule at x 93 keeps nineteen 5-pixel characters.
    EXPECT_EQ(box->GetText(), cleaned.substr(0, 19));
    // Into a box that holds text the room is what is left.
    box->SetText(std::string(10, 'a'));
    PushClipboard(std::string(20, 'b'));
    Type('v', true, 22);
    EXPECT_EQ(box->GetText(), std::string(10, 'a') + std::string(9, 'b'));
}

TEST_F(TextboxTest, AnEditWithTheCursorBeyondTheEndKeepsTheText)
{
    box->SetText("hello");
    box->cursor = 50; // left behind by a text set around the box
    box->SelectionAnchor = 40;
    box->SelectionCursor = 60;
    Type('x');
    EXPECT_EQ(box->GetText(), "hellox");
    box->cursor = 50;
    Type(Backspace);
    EXPECT_EQ(box->GetText(), "hello");
    EXPECT_EQ(box->cursor, 5);
}

TEST_F(TextboxTest, ReturnTypesANewLineOnlyInAMultiLineInputType)
{
    box->SetMultiline(true);
    box->SetText("a");
    Type(Return);
    EXPECT_EQ(box->GetText(), "a");
    box->SetInputType(ui::Textbox::PrintableMultiline);
    Type(Return);
    Type('b');
    EXPECT_EQ(box->GetText(), "a\nb");
    EXPECT_EQ(box->cursorY, 12);
}

TEST_F(TextboxTest, TheMousePlacesTheCursorAndFocusAndSelectAllSelects)
{
    box->SetText("abcdef");
    window->FocusComponent(nullptr);
    const int origin = X + box->TextPosition.X;
    Click(origin + 10, Y + 8); // the boundary after two 5-pixel letters
    EXPECT_TRUE(box->IsFocused());
    EXPECT_EQ(box->cursor, 2);
    EXPECT_EQ(box->cursorX, 10);
    Type('Z');
    EXPECT_EQ(box->GetText(), "abZcdef");

    window->FocusComponent(nullptr);
    box->FocusAndSelectAll();
    EXPECT_TRUE(box->IsFocused());
    Type('q');
    EXPECT_EQ(box->GetText(), "q");
}

TEST_F(TextboxTest, ThePlaceholderShowsOnlyWhileEmptyAndUnfocused)
{
    auto placeholderShown = [&] {
        Draw();
        return MaxRed(X + box->TextPosition.X + 2, Y + box->TextPosition.Y, 40, 8) > 0; // right of the cursor
    };
    window->FocusComponent(nullptr);
    EXPECT_TRUE(placeholderShown());
    EXPECT_EQ(At(X, Y), PixRGB(160, 160, 160)) << "the grey border";
    // Placeholder pixels are white at alpha 170.
    EXPECT_EQ(MaxRed(X + box->TextPosition.X + 2, Y + box->TextPosition.Y, 40, 8), (255 * 170) >> 8);

    window->FocusComponent(box);
    EXPECT_FALSE(placeholderShown());
    EXPECT_EQ(At(X, Y), PixRGB(255, 255, 255)) << "the white border";
    // The cursor line from 2 above the text to 9 below its top.
    const int cursorX = X + box->TextPosition.X;
    EXPECT_EQ(At(cursorX, Y + box->TextPosition.Y - 2), PixRGB(255, 255, 255));
    EXPECT_EQ(At(cursorX, Y + box->TextPosition.Y + 9), PixRGB(255, 255, 255));

    box->SetText("x");
    window->FocusComponent(nullptr);
    Draw();
    EXPECT_EQ(MaxRed(X + box->TextPosition.X + 8, Y + box->TextPosition.Y, 30, 8), 0);
}
} // namespace
