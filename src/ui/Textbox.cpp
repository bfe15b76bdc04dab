/*
 * Edits realText and derives what is shown from it. An edit changes realText and the cursor first,
 * then rebuilds Text, wraps it if multiline, updates the selection, lays the text out and places
 * the cursor, and calls the action last. ProcessKeyPress does this for keys, while Cut and Paste
 * do it through Refresh. Key presses are also remembered so that Tick can repeat them. Cursor and
 * selection are indices into realText, and ClampIndices must run before they are used to erase or
 * insert.
 */
#include "ui/Textbox.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Clipboard.h"
#include "Platform.h"
#include "common/TextFormat.h"
#include "graphics/Canvas.h"
#include "ui/ContextMenu.h"
#include "ui/KeyCodes.h"
#include "ui/Window.h"

namespace ui
{
namespace
{
constexpr char MaskGlyph = char(141);
constexpr std::int64_t FirstRepeatMs = 300;
// Sets the pace after the first repeat, which waits the longer delay above.
constexpr std::int64_t RepeatMs = 30;

enum MenuItem
{
    ItemCopy = 0,
    ItemCut = 1,
    ItemPaste = 2
};

bool IsSeparator(char c)
{
    // strchr also finds the terminating zero of its string, so a zero character has to be excluded
    // separately.
    return std::strchr(" .,!?\n", c) != nullptr && c != '\0';
}

bool IsDigit(std::uint16_t c)
{
    return c >= '0' && c <= '9';
}
} // namespace

Textbox::Textbox(Point position, Point size, std::string text, std::string placeholderText)
    : Label(position, size, ""), placeholder(std::move(placeholderText))
{
    // The label starts out empty and the text is set here, so that realText and the shown text are
    // filled together.
    SetText(text);
    cursor = int(Text.size());
    Menu->RemoveItem(ItemCopy);
    Menu->AddItem(ContextMenuItem(ItemCut, "Cut", true));
    Menu->AddItem(ContextMenuItem(ItemCopy, "Copy", true));
    Menu->AddItem(ContextMenuItem(ItemPaste, "Paste", true));
}

Textbox::~Textbox()
{
    delete action;
}

std::string Textbox::ShownForm() const
{
    // One glyph stands for one char of realText, so an index means the same place in both forms.
    return Masked ? std::string(realText.size(), MaskGlyph) : realText;
}

void Textbox::SetText(const std::string &text)
{
    realText = text;
    Label::SetText(ShownForm());
    cursor = int(realText.size());
    UpdateCursorPosition();
}

std::string Textbox::GetText()
{
    return realText;
}

void Textbox::SetMasked(bool masked)
{
    Menu->RemoveItem(ItemCopy);
    Menu->RemoveItem(ItemCut);
    Menu->RemoveItem(ItemPaste);
    Menu->AddItem(ContextMenuItem(ItemCut, "Cut", !masked));
    Menu->AddItem(ContextMenuItem(ItemCopy, "Copy", !masked));
    Menu->AddItem(ContextMenuItem(ItemPaste, "Paste", true));
    Masked = masked;
}

void Textbox::SetAction(TextboxAction *newAction)
{
    // Without this check, passing the current action would delete it and then keep the pointer.
    if (newAction == action)
        return;
    delete action;
    action = newAction;
}

void Textbox::UpdateCursorPosition()
{
    if (cursor == 0)
    {
        cursorX = cursorY = 0;
        return;
    }
    // The offset is measured in BaseText(), the string the mouse handlers also search, so a click
    // and the drawn cursor refer to the same text.
    Canvas::PositionOfCharIndex(BaseText(), cursor, cursorX, cursorY);
}

void Textbox::FocusAndSelectAll()
{
    if (ParentWindow)
        ParentWindow->FocusComponent(this);
    SelectAll();
}

bool Textbox::AcceptsCharacter(std::uint16_t character) const
{
    switch (InputType)
    {
    case Printable:
        return character >= 32 && character <= 126;
    case PrintableMultiline:
        return character == '\n' || (character >= 32 && character <= 126);
    case SignedNumber:
        // A minus gets in only at the very front and only once: it is refused at cursor 1 of "5"
        // and at cursor 0 of "-5".
        if (character == '-')
            return cursor == 0 && (realText.empty() || realText[0] != '-');
        return IsDigit(character);
    case Digits:
        return IsDigit(character);
    }
    // InputType is a plain int, so a value outside the enum ends up here and lets nothing in.
    return false;
}

int Textbox::AvailableWidth() const
{
    return Size.X - (Appearance.Icon ? 13 : 0) - Appearance.MarginLeft - Appearance.MarginRight;
}

// An index beyond the text (a cursor left behind by a text set around the box) is
// brought back, so that the edit is carried out and the user's text kept.
void Textbox::ClampIndices()
{
    const int length = int(realText.size());
    cursor = std::clamp(cursor, 0, length);
    // -1 marks an unset end and must survive, since clamping it would turn it into index 0.
    if (SelectionAnchor != -1)
        SelectionAnchor = std::clamp(SelectionAnchor, 0, length);
    if (SelectionCursor != -1)
        SelectionCursor = std::clamp(SelectionCursor, 0, length);
}

void Textbox::EraseSelection()
{
    // The start is read before the text changes. The selection itself stays set, so callers follow
    // up with ClearSelection, and they clamp the indices beforehand.
    const int begin = SelectionBegin();
    realText.erase(size_t(begin), size_t(SelectionEnd() - begin));
    cursor = begin;
}

void Textbox::Refresh(bool layoutWrapped)
{
    // The order matters: wrapping and layout work from the new Text, and the cursor's pixel
    // position is worked out once they are done.
    Text = ShownForm();
    if (Multiline)
        RewrapText();
    UpdateSelection();
    LayoutText(layoutWrapped && Multiline ? WrappedText : Text);
    UpdateCursorPosition();
}

void Textbox::DeleteBackward(bool byWord)
{
    // The caller guarantees a cursor above 0, otherwise the index below would be negative.
    if (!byWord)
    {
        realText.erase(size_t(cursor - 1), 1);
        cursor--;
        return;
    }
    // The separators just before the cursor and the word before them go; the
    // separator in front of that word stays.
    int wordEnd = cursor - 1;
    // With "one two, " and the cursor at 9, this steps back over the space and comma to index 6.
    // The next loop stops at the space at 3, so erasing starts at 4 and leaves "one ". If only
    // separators precede the cursor, all of them go.
    while (wordEnd >= 0 && IsSeparator(realText[size_t(wordEnd)]))
        wordEnd--;
    int from = 0;
    if (wordEnd >= 0)
    {
        int separator = wordEnd - 1;
        while (separator >= 0 && !IsSeparator(realText[size_t(separator)]))
            separator--;
        from = separator + 1;
    }
    realText.erase(size_t(from), size_t(cursor - from));
    cursor = from;
}

void Textbox::DeleteForward(bool byWord)
{
    if (!byWord)
    {
        realText.erase(size_t(cursor), 1);
        return;
    }
    const int length = int(realText.size());
    int wordStart = cursor;
    // Separators after the cursor go together with the word behind them: at cursor 3, "one two"
    // becomes "one". Inside a word only its remainder goes, so at cursor 1 the result is "o two".
    // The cursor stays where it is.
    while (wordStart < length && IsSeparator(realText[size_t(wordStart)]))
        wordStart++;
    int wordEnd = wordStart;
    while (wordEnd < length && !IsSeparator(realText[size_t(wordEnd)]))
        wordEnd++;
    realText.erase(size_t(cursor), size_t(wordEnd - cursor));
}

void Textbox::ProcessKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    bool changed = false;
    bool insert = false;
    std::uint16_t typed = character;

    if (ctrl && key == 'c' && !Masked)
    {
        CopySelection();
        return;
    }
    if (ctrl && key == 'v' && !ReadOnly)
    {
        Paste();
        return;
    }
    if (ctrl && key == 'x' && !Masked && !ReadOnly)
    {
        Cut();
        return;
    }
    if (ctrl && key == 'a')
    {
        SelectAll();
        return;
    }

    // A shortcut that was refused above, such as copying while masked, is handled as typed input
    // and must still pass the character filter and the read-only check.
    const bool ctrlKeyTyped = ctrl && (key == 'c' || key == 'v' || key == 'x');
    const int length = int(realText.size());
    if (ctrlKeyTyped)
        insert = true;
    else if (key == KeyRight || key == KeyLeft || key == KeyHome || key == KeyEnd)
    {
        if (key == KeyRight && cursor < length)
            cursor++;
        else if (key == KeyLeft && cursor > 0)
            cursor--;
        else if (key == KeyHome)
            cursor = 0;
        else if (key == KeyEnd)
            cursor = length;
        // Cursor keys drop the selection even when the cursor is already at the end and cannot
        // move.
        ClearSelection();
    }
    else if (key == KeyBackspace || key == KeyDelete)
    {
        if (!ReadOnly)
        {
            ClampIndices();
            const bool backward = key == KeyBackspace;
            // A selection takes precedence over the direction and over ctrl: it is erased alone,
            // with no further character or word.
            if (HasSelection())
            {
                EraseSelection();
                changed = true;
            }
            else if (!realText.empty() && (backward ? cursor > 0 : cursor < int(realText.size())))
            {
                if (backward)
                    DeleteBackward(ctrl);
                else
                    DeleteForward(ctrl);
                changed = true;
            }
            if (changed)
                ClearSelection();
        }
    }
    else
    {
        // Only the multiline input type accepts the newline, so Return inserts nothing in the
        // others.
        if (key == KeyReturn)
            typed = '\n';
        insert = true;
    }

    if (insert && AcceptsCharacter(typed) && !ReadOnly)
    {
        ClampIndices();
        // The selection goes before the limit is tested, so replaced text makes room: with a limit
        // of 5, typing over "ell" in "hello" tests a length of 2.
        if (HasSelection())
            EraseSelection();
        const bool underLimit = Limit == -1 || int(realText.size()) < Limit;
        // The width is tested with the character at the end, wherever the cursor is. Accepted
        // characters are at most 126, so the mask loses nothing.
        const std::string appended = realText + char(typed & 0xFF);
        if (underLimit && (Multiline || Canvas::TextWidth(appended) <= AvailableWidth()))
        {
            realText.insert(size_t(cursor), 1, char(typed & 0xFF));
            cursor++;
        }
        ClearSelection();
        // Set even if the character did not fit, because the selection may already have been
        // erased and the shown text must follow.
        changed = true;
    }

    // Leading zeros go but a lone "0" stays. Typing 5 after "0" gives "05" with the cursor at 2,
    // which becomes "5", and the cursor is then brought back to 1.
    if (InputType == Digits)
        while (realText.size() > 1 && realText[0] == '0')
            realText.erase(0, 1);
    cursor = std::min(cursor, int(realText.size()));
    if (changed)
        Text = ShownForm();
    if (Multiline)
        RewrapText();
    UpdateSelection();
    LayoutText(Multiline ? WrappedText : Text);
    UpdateCursorPosition();
    // The action may delete the box: nothing of it is touched afterwards.
    if (changed && action)
        action->TextChangedCallback(this);
}

void Textbox::Cut()
{
    ClampIndices();
    if (HasSelection())
    {
        std::string selected = realText.substr(size_t(SelectionBegin()), size_t(SelectionEnd() - SelectionBegin()));
        PushClipboard(CleanText(selected, false, true));
        EraseSelection();
    }
    else
    {
        // With nothing to cut, the clipboard keeps its content and the action is not called.
        if (realText.empty())
            return;
        std::string whole = realText;
        PushClipboard(CleanText(whole, false, true));
        realText.clear();
        cursor = 0;
    }
    ClearSelection();
    Refresh(false);
    if (action)
        action->TextChangedCallback(this);
}

void Textbox::Paste()
{
    std::string pasted = PullClipboard();
    // Cleaning edits the string in place and comes first, so that the limit and the width are
    // applied to what will really be inserted.
    CleanText(pasted, true, true, InputType != PrintableMultiline, InputType == SignedNumber || InputType == Digits);

    ClampIndices();
    if (HasSelection())
        EraseSelection();
    if (Limit != -1)
    {
        // Counted after the selection is gone: a limit of 10 with 7 characters left takes 3 more,
        // and a full box takes none.
        const int room = Limit - int(realText.size());
        pasted = room > 0 ? pasted.substr(0, size_t(room)) : std::string();
    }
    if (!Multiline && Canvas::TextWidth(realText + pasted) > AvailableWidth())
    {
        // The part that fits is found by looking up the index at the remaining width. The result
        // is clamped because substr throws when the start is past the end and a negative length
        // would become huge.
        const int fits = Canvas::CharIndexAtPoint(pasted, AvailableWidth() - Canvas::TextWidth(realText), 0);
        pasted = pasted.substr(0, size_t(std::clamp(fits, 0, int(pasted.size()))));
    }
    realText.insert(size_t(cursor), pasted);
    cursor += int(pasted.size());
    ClearSelection();
    Refresh(true);
    if (action)
        action->TextChangedCallback(this);
}

void Textbox::OnContextMenuItem(int item)
{
    if (item == ItemCopy)
        CopySelection();
    else if (item == ItemCut)
        Cut();
    else if (item == ItemPaste)
        Paste();
}

void Textbox::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    heldKey = key;
    heldCharacter = character;
    // The repeat is armed before the key is processed, because the action called at the end of
    // that may delete the box.
    nextRepeatTime = Platform::TimeMs() + FirstRepeatMs;
    ProcessKeyPress(key, character, shift, ctrl, alt);
}

void Textbox::OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    heldKey = 0;
    heldCharacter = 0;
}

void Textbox::Tick(float dt)
{
    Label::Tick(dt);
    // Losing focus forgets the key, so it does not start repeating again when focus returns
    // without a new press.
    if (!IsFocused())
    {
        heldKey = 0;
        heldCharacter = 0;
        return;
    }
    const std::int64_t now = Platform::TimeMs();
    // Repeats follow the clock and not dt, with at most one in a tick. A late tick does not catch
    // up on missed ones.
    if ((heldKey || heldCharacter) && now >= nextRepeatTime)
    {
        // Armed before the repeat, which may end with an action that deletes the box.
        nextRepeatTime = now + RepeatMs;
        // Modifiers are not repeated: holding Ctrl+Backspace deletes a word on the press and
        // single characters after that.
        ProcessKeyPress(heldKey, heldCharacter, false, false, false);
    }
}

void Textbox::OnMouseClick(int x, int y, int button)
{
    if (button != 3)
    {
        dragging = true;
        // Subtracting TextPosition gives coordinates relative to the text's origin, the same frame
        // as cursorX and cursorY.
        cursor = Canvas::CharIndexAtPoint(BaseText(), x - TextPosition.X, y - TextPosition.Y);
        UpdateCursorPosition();
    }
    Label::OnMouseClick(x, y, button);
}

void Textbox::OnMouseMoved(int x, int y, int dx, int dy)
{
    if (dragging)
    {
        cursor = Canvas::CharIndexAtPoint(BaseText(), x - TextPosition.X, y - TextPosition.Y);
        UpdateCursorPosition();
    }
    Label::OnMouseMoved(x, y, dx, dy);
}

void Textbox::OnMouseUp(int x, int y, int button)
{
    dragging = false;
    Label::OnMouseUp(x, y, button);
}

void Textbox::Draw(const Point &screenPos)
{
    Label::Draw(screenPos);
    ::Canvas *canvas = GetCanvas();
    const int x = screenPos.X;
    const int y = screenPos.Y;
    if (IsFocused())
    {
        if (Border)
            canvas->DrawRect(x, y, Size.X, Size.Y, 255, 255, 255, 255);
        // The cursor offset is relative to the text, so the text's position within the box is
        // added back before drawing.
        const int cx = x + TextPosition.X + cursorX;
        const int cy = y + TextPosition.Y + cursorY;
        canvas->DrawLine(cx, cy - 2, cx, cy + 9, 255, 255, 255, 255);
    }
    else
    {
        if (Text.empty())
            canvas->DrawText(x + TextPosition.X, y + TextPosition.Y, placeholder, TextColour.Red, TextColour.Green,
                             TextColour.Blue, 170);
        if (Border)
            canvas->DrawRect(x, y, Size.X, Size.Y, 160, 160, 160, 255);
    }
    if (Appearance.Icon)
        canvas->DrawIcon(x + IconPosition.X, y + IconPosition.Y, Appearance.Icon, 255, false);
}
} // namespace ui
