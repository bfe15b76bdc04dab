/*
 * Derives everything drawn from Text and two selection indices: a wrapped copy, the pixel places
 * of the selection's ends and a copy with highlight bytes. Mouse and key handlers change only the
 * indices and then call UpdateSelection, which rebuilds the rest. When the text or the wrapping
 * mode changes, RewrapText has to run before UpdateSelection, because the ends are measured in the
 * wrapped copy. Draw then paints white boxes for the selection and the text over them.
 */
#include "ui/Label.h"

#include <algorithm>
#include <utility>

#include "Clipboard.h"
#include "common/TextEscapes.h"
#include "common/TextFormat.h"
#include "graphics/Canvas.h"
#include "ui/ContextMenu.h"

namespace ui
{
namespace
{
constexpr int LineHeight = 12;
// Two pixels less than the line spacing, so the boxes of neighbouring lines stay apart.
constexpr int SelectionBoxHeight = 10;

// The byte inserted at index, clamped into the text.
void InsertInvert(std::string &text, int index)
{
    text.insert(size_t(std::clamp(index, 0, int(text.size()))), 1, TEXT_INVERT);
}
} // namespace

Label::Label(Point position, Point size, std::string text)
    : Component(position, size), Text(std::move(text)), AutoHeight(size.Y == -1)
{
    Menu = new ContextMenu(this);
    // The 0 is the item number that OnContextMenuItem compares with.
    Menu->AddItem(ContextMenuItem(0, "Copy", true));
}

Label::~Label() = default;

int Label::SelectionBegin() const
{
    // Dragging leftwards puts the cursor before the anchor: anchor 7 and cursor 3 begin at 3 and
    // end at 7.
    return std::min(SelectionAnchor, SelectionCursor);
}

int Label::SelectionEnd() const
{
    return std::max(SelectionAnchor, SelectionCursor);
}

void Label::SetText(const std::string &text)
{
    Text = text;
    if (Multiline)
    {
        RewrapText();
        // The indices are clamped, not cleared: a selection from 2 to 9 becomes 2 to 5 when the
        // new text has 5 bytes.
        UpdateSelection();
        LayoutText(WrappedText);
    }
    else
    {
        UpdateSelection();
        LayoutText(Text);
    }
}

std::string Label::GetText()
{
    return Text;
}

void Label::SetMultiline(bool multiline)
{
    // Set first, because BaseText chooses by it which text UpdateSelection measures.
    Multiline = multiline;
    if (multiline)
    {
        RewrapText();
        UpdateSelection();
        LayoutText(WrappedText);
    }
    else
    {
        UpdateSelection();
        LayoutText(Text);
    }
}

void Label::SetShownText(const std::string &text)
{
    // Comes before the assignments, because UpdateSelection may rebuild ShownTextHighlighted from
    // the old ShownText. An empty text makes Draw return to the label's own text.
    ClearSelection();
    ShownText = text;
    ShownTextHighlighted = text;
}

bool Label::HasSelection()
{
    return SelectionAnchor != -1 && SelectionCursor != -1 && SelectionAnchor != SelectionCursor;
}

void Label::ClearSelection()
{
    Selecting = false;
    SelectionAnchor = -1;
    SelectionCursor = -1;
    // Clamping turns both −1 into 0; the two indices being equal is then what marks the selection
    // as empty.
    UpdateSelection();
}

void Label::SelectAll()
{
    SelectionAnchor = 0;
    SelectionCursor = int(Text.size());
    UpdateSelection();
}

void Label::FitHeightToText()
{
    const bool autoHeight = AutoHeight;
    // RewrapText sets the height only under this flag, so it is raised for one call and put back.
    AutoHeight = true;
    RewrapText();
    AutoHeight = autoHeight;
}

void Label::CopySelection()
{
    std::string copied;
    // Cut from Text, not WrappedText, so line breaks that come from wrapping do not reach the
    // clipboard.
    if (HasSelection())
        copied = Text.substr(size_t(SelectionBegin()), size_t(SelectionEnd() - SelectionBegin()));
    else
        copied = Text;
    // Copying nothing leaves the clipboard as it was.
    if (copied.empty())
        return;
    PushClipboard(CleanText(copied, false, true));
}

void Label::RewrapText()
{
    if (Text.empty())
    {
        WrappedText.clear();
        if (AutoHeight)
            Size.Y = 15;
        return;
    }

    std::string wrapped = Text;
    const int limit = Size.X - (Appearance.MarginLeft + Appearance.MarginRight);
    const int spaceWidth = Canvas::CharWidth(' ');
    int wordWidth = 0;
    int lineWidth = 0;
    int lines = 1;
    int breakPoint = -1;
    int previous = -1; // the byte before, -1 at the start
    // Take "ab cde f" with every character 6 wide and a limit of 30. At "d" the line has 18 and
    // the word 12, which reaches 30, so the space at 2 becomes a newline and the new line starts
    // at 12. At "f" the sum is 24 + 6, so the space at 6 breaks too: three lines, height 12 · 3 +
    // 3 = 39.
    for (size_t i = 0; i < wrapped.size(); i++)
    {
        const unsigned char ch = static_cast<unsigned char>(wrapped[i]);
        if (ch == '\n')
        {
            lines++;
            wordWidth = 0;
            lineWidth = 0;
        }
        else if (ch == ' ')
        {
            lineWidth += wordWidth + spaceWidth;
            wordWidth = 0;
        }
        else
            wordWidth += Canvas::CharWidth(ch);

        // The last space followed by another byte is where a line may break; a newline
        // does not clear it.
        if (previous == ' ')
            breakPoint = int(i) - 1;
        // The first space after a word is not tested against the limit, so a word that just fits
        // keeps its line. The next byte makes the test, with that space as the break point.
        const bool firstSpaceOfRun = ch == ' ' && previous != ' ';
        previous = ch;
        if (firstSpaceOfRun)
            continue;

        if (lineWidth + wordWidth >= limit)
        {
            if (breakPoint != -1)
            {
                // The current word moves to the new line.
                wrapped[size_t(breakPoint)] = '\n';
                // The part of the moving word measured so far becomes the new line's width;
                // wordWidth restarts at 0 below so that it is not counted twice.
                if (lineWidth != 0)
                    lineWidth = wordWidth;
            }
            else
            {
                // No space to break at: the overflowing byte itself becomes the break.
                wrapped[i] = '\n';
                lineWidth = 0;
            }
            lines++;
            wordWidth = 0;
            breakPoint = -1;
        }
    }
    WrappedText = wrapped;
    if (AutoHeight)
        Size.Y = LineHeight * lines + 3;
}

void Label::UpdateSelection()
{
    const int length = int(Text.size());
    SelectionAnchor = std::clamp(SelectionAnchor, 0, length);
    SelectionCursor = std::clamp(SelectionCursor, 0, length);

    const std::string &base = BaseText();
    if (SelectionAnchor != SelectionCursor)
    {
        const int low = SelectionBegin();
        const int high = SelectionEnd();
        SelectionLineHigh = Canvas::PositionOfCharIndex(base, high, SelectionXHigh, SelectionYHigh);
        SelectionLineLow = Canvas::PositionOfCharIndex(base, low, SelectionXLow, SelectionYLow);
        HighlightedText = base;
        // The higher end goes first, since a byte inserted at the lower one would shift it. For 2
        // to 5 in "abcdefg" the bytes land before "f", then before "c".
        InsertInvert(HighlightedText, high);
        InsertInvert(HighlightedText, low);
    }
    else
    {
        // An x of −1 tells Draw that there are no boxes to paint.
        SelectionXLow = SelectionXHigh = -1;
        HighlightedText = base;
    }

    if (!ShownTextHighlighted.empty())
    {
        // The shown text highlights the characters at the same pixel places.
        ShownTextHighlighted = ShownText;
        if (SelectionAnchor != SelectionCursor)
        {
            // Again the higher end first: the second lookup measures a string that already holds
            // the first byte.
            InsertInvert(ShownTextHighlighted,
                         Canvas::CharIndexAtPoint(ShownTextHighlighted, SelectionXHigh, SelectionYHigh));
            InsertInvert(ShownTextHighlighted,
                         Canvas::CharIndexAtPoint(ShownTextHighlighted, SelectionXLow, SelectionYLow));
        }
    }
}

void Label::Draw(const Point &screenPos)
{
    if (!LayoutValid)
    {
        if (Multiline)
        {
            LayoutText(WrappedText);
            RewrapText();
            UpdateSelection();
        }
        else
            LayoutText(Text);
        LayoutValid = true;
    }

    const bool selectionVisible = SelectionXLow != -1 && SelectionXHigh != -1;
    const std::string *shown = &BaseText();
    if (!ShownTextHighlighted.empty())
        shown = &ShownTextHighlighted;
    else if (selectionVisible)
        shown = &HighlightedText;

    ::Canvas *canvas = GetCanvas();
    const int ox = screenPos.X + TextPosition.X;
    const int oy = screenPos.Y + TextPosition.Y;
    if (selectionVisible)
    {
        const int lines = SelectionLineHigh - SelectionLineLow;
        // A selection from the first to the fourth line has lines = 3: one box from its start to
        // the text's right edge, two full-width boxes, and one from the left up to its end.
        if (Multiline && lines >= 1)
        {
            canvas->FillRect(ox + SelectionXLow, oy + SelectionYLow - 1, TextSize.X - SelectionXLow,
                             SelectionBoxHeight, 255, 255, 255, 255);
            for (int i = 1; i < lines; i++)
                canvas->FillRect(ox, oy + SelectionYLow + LineHeight * i - 1, TextSize.X, SelectionBoxHeight, 255,
                                 255, 255, 255);
            canvas->FillRect(ox, oy + SelectionYHigh - 1, SelectionXHigh, SelectionBoxHeight, 255, 255, 255, 255);
        }
        else
            canvas->FillRect(ox + SelectionXLow, oy + SelectionYLow - 1, SelectionXHigh - SelectionXLow,
                             SelectionBoxHeight, 255, 255, 255, 255);
    }
    // Drawn after the boxes, which are opaque and would cover it.
    canvas->DrawText(ox, oy, *shown, TextColour.Red, TextColour.Green, TextColour.Blue, 255);
}

void Label::OnMouseClick(int x, int y, int button)
{
    // The right button leaves the selection alone, so that the menu's copy item can act on it.
    if (button == 3)
    {
        if (Menu)
            Menu->Show(ScreenPosition().X + x, ScreenPosition().Y + y);
        return;
    }
    Selecting = true;
    // Both ends start at the same index, so a click without a drag selects nothing.
    SelectionAnchor = SelectionCursor =
        Canvas::CharIndexAtPoint(BaseText(), x - TextPosition.X, y - TextPosition.Y);
    UpdateSelection();
}

void Label::OnMouseMoved(int x, int y, int dx, int dy)
{
    if (!Selecting)
        return;
    SelectionCursor = Canvas::CharIndexAtPoint(BaseText(), x - TextPosition.X, y - TextPosition.Y);
    UpdateSelection();
}

void Label::OnMouseUp(int x, int y, int button)
{
    Selecting = false;
}

void Label::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    if (!ctrl)
        return;
    if (key == 'c')
        CopySelection();
    else if (key == 'a')
        SelectAll();
}

void Label::OnContextMenuItem(int item)
{
    if (item == 0)
        CopySelection();
}

void Label::Tick(float dt)
{
    // Focus is polled here, so the highlight goes at the next tick after it is lost, and a drag
    // under way ends with it.
    if (!IsFocused() && (Selecting || (SelectionAnchor != -1 && SelectionCursor != -1)))
        ClearSelection();
}
} // namespace ui
