// Labels: wrapping and fitted heights, selection by mouse and keys, copying through
// the clipboard and the context menu, the shown text and its highlight.
#include <gtest/gtest.h>

#include "common/TextEscapes.h"
#include "graphics/Canvas.h"
#include "ui/Button.h"
#include "ui/ContextMenu.h"
#include "ui/Label.h"
#include "ui/WidgetFixture.h"

namespace
{
class LabelTest : public WidgetTest
{
protected:
    // A one-line label at (20, 30) of the window, 200 by 16, left aligned.
    ui::Label *AddLabel(const std::string &text)
    {
        auto *label = Add(new ui::Label({20, 30}, {200, 16}, text));
        label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
        label->SetText(text);
        return label;
    }
    // The frame point of the character boundary before index of a one-line label.
    ui::Point PointOfIndex(ui::Label *label, int index)
    {
        int x = 0, y = 0;
        Canvas::PositionOfCharIndex(label->Text, index, x, y);
        return label->ScreenPosition() + label->TextPosition + ui::Point(x, y + 3);
    }
    void Select(ui::Label *label, int from, int to)
    {
        const ui::Point start = PointOfIndex(label, from);
        const ui::Point end = PointOfIndex(label, to);
        Press(start.X, start.Y);
        MoveTo(end.X, end.Y);
        Release(end.X, end.Y);
    }
};

TEST_F(LabelTest, AutoHeightIsTwelvePerWrappedLinePlusThreeAndFifteenWhenEmpty)
{
    // 50 wide less the margins leaves 42: each 5-letter word (25 pixels) gets its line.
    auto *label = Add(new ui::Label({0, 0}, {50, -1}, "aaaaa aaaaa aaaaa"));
    EXPECT_TRUE(label->AutoHeight);
    label->SetMultiline(true);
    EXPECT_EQ(label->WrappedText, "aaaaa\naaaaa\naaaaa");
    EXPECT_EQ(label->Size.Y, 39);
    label->SetText("");
    EXPECT_EQ(label->Size.Y, 15);

    // A fixed-height label keeps its height; FitHeightToText fits it all the same.
    auto *fixed = Add(new ui::Label({0, 0}, {50, 16}, "aaaaa aaaaa"));
    fixed->SetMultiline(true);
    EXPECT_EQ(fixed->Size.Y, 16);
    fixed->FitHeightToText();
    EXPECT_EQ(fixed->Size.Y, 27);
    EXPECT_FALSE(fixed->AutoHeight);
}

TEST_F(LabelTest, AWordLongerThanTheLineLosesTheCharacterWhereItOverflows)
{
    // 30 wide leaves 22: the fifth letter reaches 25 and becomes the break.
    auto *label = Add(new ui::Label({0, 0}, {30, -1}, "abcdefghij"));
    label->SetMultiline(true);
    EXPECT_EQ(label->WrappedText, std::string("abcd\nfghi\n"));
    EXPECT_EQ(label->WrappedText.size(), label->Text.size());
    EXPECT_EQ(label->Size.Y, 39);

    // A space of a run is not a break; an existing newline starts a line.
    label->SetText("ab\ncd");
    EXPECT_EQ(label->WrappedText, "ab\ncd");
    EXPECT_EQ(label->Size.Y, 27);
}

TEST_F(LabelTest, SelectingFromFiveToTwoCopiesCharactersTwoToFour)
{
    ui::Label *label = AddLabel("Hello world");
    Select(label, 5, 2);
    EXPECT_EQ(label->SelectionAnchor, 5);
    EXPECT_EQ(label->SelectionCursor, 2);
    EXPECT_EQ(label->SelectionBegin(), 2);
    EXPECT_EQ(label->SelectionEnd(), 5);
    EXPECT_TRUE(label->HasSelection());
    Type('c', true);
    EXPECT_EQ(Clipboard(), "llo");
    EXPECT_EQ(label->HighlightedText, std::string("He") + TEXT_INVERT + "llo" + TEXT_INVERT + " world");

    // ctrl+a selects everything.
    Type('a', true);
    Type('c', true);
    EXPECT_EQ(Clipboard(), "Hello world");
}

TEST_F(LabelTest, CopyingWithoutASelectionTakesTheWholeTextWithoutColourEscapes)
{
    const std::string text = std::string("a") + TEXT_COLOUR + "wb" + TEXT_RGB + "\x05\x06\x07" + "c" + TEXT_RESTORE + "d";
    ui::Label *label = AddLabel(text);
    Click(PointOfIndex(label, 0).X, PointOfIndex(label, 0).Y); // focuses it, empty selection
    Type('c', true);
    EXPECT_EQ(Clipboard(), "abcd");

    // Without ctrl the keys do nothing; an empty label copies nothing.
    PushClipboard("kept");
    Type('c');
    label->SetText("");
    Type('c', true);
    EXPECT_EQ(Clipboard(), "kept");
}

TEST_F(LabelTest, TheRightButtonOpensCopyAtThePointerAndChoosingItCopies)
{
    ui::Label *label = AddLabel("Menu text");
    const int x = WindowX + 60, y = WindowY + 35;
    Press(x, y, 3);
    Release(x, y, 3);
    ASSERT_EQ(engine.CurrentWindow, label->Menu);
    EXPECT_EQ(label->Menu->Position, ui::Point(x, y));
    ASSERT_EQ(label->Menu->buttons.size(), 1u);
    EXPECT_EQ(label->Menu->buttons[0]->GetText(), "Copy");

    Ticks(1);
    Click(x + 10, y + 5);
    EXPECT_EQ(engine.CurrentWindow, window);
    EXPECT_EQ(Clipboard(), "Menu text");
}

TEST_F(LabelTest, AShownTextIsDrawnAndHighlightedAtTheSelectionsPixelPlaces)
{
    ui::Label *label = AddLabel("aaaaaa");
    label->SetShownText("MMMMMM");
    Select(label, 1, 3);
    // Text pixels 5 to 15 fall on the boundaries before the second and third 8-pixel M.
    EXPECT_EQ(label->SelectionXLow, 5);
    EXPECT_EQ(label->SelectionXHigh, 15);
    EXPECT_EQ(label->ShownTextHighlighted, std::string("M") + TEXT_INVERT + "M" + TEXT_INVERT + "MMMM");

    Draw();
    const ui::Point origin = label->ScreenPosition() + label->TextPosition;
    EXPECT_EQ(Rgb(origin.X + 5, origin.Y - 1), std::make_tuple(255, 255, 255)); // the selection box
    EXPECT_EQ(Rgb(origin.X + 15, origin.Y - 1), std::make_tuple(0, 0, 0));
    // What is drawn is the shown text: the same pixels as the highlighted shown text.
    Canvas reference;
    reference.Clear();
    reference.FillRect(origin.X + 5, origin.Y - 1, 10, 10, 255, 255, 255, 255);
    reference.DrawText(origin.X, origin.Y, label->ShownTextHighlighted, 255, 255, 255, 255);
    for (int row = origin.Y - 1; row < origin.Y + 11; row++)
        for (int column = origin.X; column < origin.X + 60; column++)
            ASSERT_EQ(At(column, row), reference.GetFrame()[row * WINDOWW + column]) << column << "," << row;
}

TEST_F(LabelTest, SetTextOnAFocusedLabelClampsTheSelection)
{
    ui::Label *label = AddLabel("Hello world");
    Select(label, 2, 9);
    label->SetText("Hi");
    EXPECT_EQ(label->SelectionBegin(), 2);
    EXPECT_EQ(label->SelectionEnd(), 2);
    EXPECT_FALSE(label->HasSelection());
    label->SelectAll();
    label->SetText("Hey");
    EXPECT_EQ(label->SelectionEnd(), 2);
    EXPECT_EQ(label->HighlightedText, std::string(1, TEXT_INVERT) + "He" + TEXT_INVERT + "y");
    Draw();
    const ui::Point origin = label->ScreenPosition() + label->TextPosition;
    EXPECT_EQ(Rgb(origin.X, origin.Y - 1), std::make_tuple(255, 255, 255));
    EXPECT_EQ(Rgb(origin.X + Canvas::TextWidthN("He", 2) + 1, origin.Y - 1), std::make_tuple(0, 0, 0));
}

TEST_F(LabelTest, AnUnfocusedLabelDropsItsSelectionOnTheNextTick)
{
    ui::Label *label = AddLabel("Hello world");
    Select(label, 0, 4);
    Ticks(1);
    EXPECT_TRUE(label->HasSelection()) << "still focused";
    Click(WindowX + 400, WindowY + 300); // elsewhere in the window
    Ticks(1);
    EXPECT_FALSE(label->HasSelection());
    EXPECT_EQ(label->SelectionXLow, -1);
}

TEST_F(LabelTest, AMultiLineSelectionDrawsABoxPerLine)
{
    auto *label = Add(new ui::Label({20, 30}, {50, -1}, "aaaaa aaaaa aaaaa"));
    label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    label->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    label->SetMultiline(true);
    label->SelectionAnchor = 2;
    label->SelectionCursor = 14;
    label->UpdateSelection();
    EXPECT_EQ(label->SelectionLineLow, 1);
    EXPECT_EQ(label->SelectionLineHigh, 3);
    Draw();
    const ui::Point origin = label->ScreenPosition() + label->TextPosition;
    // First line from x 10 on, the whole middle line, the last line up to x 10.
    EXPECT_EQ(Rgb(origin.X + 10, origin.Y - 1), std::make_tuple(255, 255, 255));
    EXPECT_EQ(Rgb(origin.X + 9, origin.Y - 1), std::make_tuple(0, 0, 0));
    EXPECT_EQ(Rgb(origin.X, origin.Y + 11), std::make_tuple(255, 255, 255));
    EXPECT_EQ(Rgb(origin.X + 9, origin.Y + 23), std::make_tuple(255, 255, 255));
    EXPECT_EQ(Rgb(origin.X + 10, origin.Y + 23), std::make_tuple(0, 0, 0));
}
} // namespace
