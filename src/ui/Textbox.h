// The editable text field: a label that keeps the real text apart from the text it
// shows (the same, or one masking glyph per character in password mode). It takes
// typed characters through an input-type filter, a length limit and, on one line, the
// box's width; moves a cursor; deletes by character or by word; cuts, copies and
// pastes through the clipboard; repeats a held key; shows a placeholder while empty
// and unfocused. Every edit is reported to its TextboxAction.
//
// Key codes are those of ui/KeyCodes.h, letters their lower-case ASCII codes.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Label.h"
#include "ui/TextboxAction.h"

namespace ui
{
class Textbox : public Label
{
public:
    enum ValidInput
    {
        Printable = 0,
        PrintableMultiline = 1,
        SignedNumber = 2,
        Digits = 3
    };

    bool ReadOnly = false; // refuses typing, deletion, cut and paste from keys
    int InputType = Printable;
    int Limit = -1; // maximum length in characters, −1 for none
    std::int64_t nextRepeatTime = 0; // Platform::TimeMs when the held key repeats next
    int heldKey = 0;
    std::uint16_t heldCharacter = 0;
    bool dragging = false; // a mouse drag is placing the cursor
    bool Masked = false;   // password mode
    bool Border = true;
    int cursor = 0; // character index into the real text
    int cursorX = 0; // pixel offset of the cursor from the text's origin
    int cursorY = 0;
    TextboxAction *action = nullptr; // owned
    std::string realText;
    std::string placeholder; // shown while empty and unfocused

    Textbox(Point position, Point size, std::string text = "", std::string placeholder = "");
    // Deletes the action, then the label's parts.
    ~Textbox() override;

    // Copy (0), cut (1) and paste (2) from the context menu.
    void OnContextMenuItem(int item) override;
    // The label's tick, then the held key's repeat while focused.
    void Tick(float dt) override;
    void Draw(const Point &screenPos) override;
    void OnMouseMoved(int x, int y, int dx, int dy) override;
    void OnMouseUp(int x, int y, int button) override;
    // Any button but the right one places the cursor.
    void OnMouseClick(int x, int y, int button) override;
    // Arms the repeat and processes the key.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    // Any release disarms the repeat.
    void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    // The real text; the cursor goes to its end. The action is not called.
    void SetText(const std::string &text) override;
    // The real text, never the masked form.
    std::string GetText() override;

    virtual void SetPlaceholder(const std::string &text) { placeholder = text; }
    // One key as typed: ctrl keys, cursor keys, deletion, filtered insertion.
    virtual void ProcessKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt);
    // The selection, or the whole text when none, to the clipboard and out of the box.
    virtual void Cut();
    // The clipboard's text, cleaned for the input type, cut to the limit and the width.
    virtual void Paste();

    // Rebuilds the menu ("Cut" and "Copy" disabled while masked); the shown text
    // changes with the next edit.
    void SetMasked(bool masked);
    bool GetMasked() const { return Masked; }
    void SetInputType(int type) { InputType = type; }
    int GetInputType() const { return InputType; }
    void SetLimit(int limit) { Limit = limit; }
    int GetLimit() const { return Limit; }
    void SetAction(TextboxAction *newAction);
    void UpdateCursorPosition();
    // Focuses the box in its window and selects all of it.
    void FocusAndSelectAll();
    // Whether the input type lets the character in at the cursor.
    bool AcceptsCharacter(std::uint16_t character) const;

private:
    // The room for text on one line: the width less an icon's 13 and the margins.
    int AvailableWidth() const;
    // The real text or its masked form, as the label shows it.
    std::string ShownForm() const;
    // Brings the cursor and the selection back into the real text.
    void ClampIndices();
    // Erases the selection from the real text and puts the cursor at its start.
    void EraseSelection();
    // The label's text from the real text, wrapped, highlighted, laid out, with the cursor.
    void Refresh(bool layoutWrapped);
    void DeleteBackward(bool byWord);
    void DeleteForward(bool byWord);
};
} // namespace ui
