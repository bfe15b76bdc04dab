// A text on one line or wrapped to the width, in one colour with the font's escapes.
// The user selects part of it with the mouse, selects all and copies with ctrl and "a"
// and "c", or copies through its one-item context menu ("Copy"); what is copied is
// cleaned of colour escapes. A label made with height −1 fits its height to its
// wrapped text.
//
// Selection indices are positions in Text; wrapping only replaces characters, so the
// same indices address WrappedText.
#pragma once

#include <string>

#include "common/Colour.h"
#include "ui/Component.h"

namespace ui
{
class Label : public Component
{
public:
    std::string HighlightedText; // the (wrapped) text with TEXT_INVERT at each selection end
    std::string WrappedText; // Text with line breaks put in by RewrapText, as long as Text
    std::string ShownTextHighlighted; // ShownText with the selection's highlight bytes
    std::string ShownText; // drawn instead of Text when not empty
    std::string Text;
    Colour TextColour = Colour(255, 255, 255, 255); // its alpha is not used
    int SelectionAnchor = -1; // where the selection began
    int SelectionCursor = -1; // where it ends now
    int SelectionXLow = -1;   // pixel x of the lower end from the text origin; −1: no visible selection
    int SelectionXHigh = -1;
    int SelectionYLow = 0; // pixel y of the lines of the two ends
    int SelectionYHigh = 0;
    int SelectionLineLow = 0;
    int SelectionLineHigh = 0;
    bool Multiline = false; // wrap to the width
    bool Selecting = false; // a selection drag is under way
    bool AutoHeight;        // RewrapText sets the height from the number of lines

    // A height of −1 makes the label fit its height to its wrapped text.
    Label(Point position, Point size, std::string text);
    ~Label() override;

    // Item 0 of the menu copies.
    void OnContextMenuItem(int item) override;
    // An unfocused label drops its selection.
    void Tick(float dt) override;
    void Draw(const Point &screenPos) override;
    // Extends a selection drag, also from outside the label.
    void OnMouseMoved(int x, int y, int dx, int dy) override;
    void OnMouseUp(int x, int y, int button) override;
    // The right button opens the context menu at the pointer; any other anchors a selection.
    void OnMouseClick(int x, int y, int button) override;
    // ctrl with "c" copies, with "a" selects all.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    // The selection, or the whole text when none, cleaned of colour escapes, to the clipboard.
    virtual void CopySelection();
    virtual void SetMultiline(bool multiline);
    virtual void SetText(const std::string &text);
    // Clears the selection and draws this text instead of Text.
    virtual void SetShownText(const std::string &text);
    virtual std::string GetText();
    virtual bool HasSelection();
    virtual void ClearSelection();
    virtual void SelectAll();
    // RewrapText with the height fitted, whatever AutoHeight says.
    virtual void FitHeightToText();

    // The smaller and the larger selection index.
    int SelectionBegin() const;
    int SelectionEnd() const;
    // Puts line breaks into WrappedText at the width less the margins and, with
    // AutoHeight, sets the height to 12 per line + 3 (15 when empty).
    void RewrapText();
    // Clamps the indices into the text and rebuilds the highlighted texts.
    void UpdateSelection();

protected:
    // WrappedText for a multi-line label, else Text.
    const std::string &BaseText() const { return Multiline ? WrappedText : Text; }
};
} // namespace ui
