// The decoration colour picker: a hue and saturation field painted at the current
// value, a value bar painted at the current hue and saturation, four number boxes for
// red, green, blue and alpha, a hexadecimal read-out and "Done". "Done" (or Return)
// hands the colour to the callback; Escape or a click outside closes without a colour.
// The window shows itself when made and deletes itself after it exits.
#pragma once

#include "WindowActivity.h"
#include "common/Colour.h"

class ColourPickedCallback;
namespace ui
{
class Label;
class Textbox;
} // namespace ui

class ColourPickerActivity : public WindowActivity
{
public:
    static constexpr int Width = 266;
    static constexpr int Height = 175;

    // The callback is owned and may be null.
    ColourPickerActivity(ui::Colour initialColour, ColourPickedCallback *callback);
    ~ColourPickerActivity() override;

    // Writes the four boxes (without running their action) and the "0xAARRGGBB" read-out.
    void UpdateTextboxes(int r, int g, int b, int a);

    void OnDraw() override;
    // Closes without calling the callback, whatever the cause.
    void OnTryExit(ExitCause cause) override;
    // Presses in the field or the value bar start a drag; moves and the release carry it.
    void OnMouseMove(int x, int y, int dx, int dy) override;
    void OnMouseDown(int x, int y, int button) override;
    void OnMouseUp(int x, int y, int button) override;
    // Tab moves the focus round the four boxes.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    int currentHue = 0;        // 0 to 359
    int currentSaturation = 0; // 0 to 255
    int currentValue = 0;      // 0 to 255
    int currentAlpha = 0;      // 0 to 255
    bool mouseDown = false;      // a drag from the field is under way
    bool valueMouseDown = false; // a drag from the value bar is under way
    ui::Textbox *rValue;
    ui::Textbox *gValue;
    ui::Textbox *bValue;
    ui::Textbox *aValue;
    ui::Label *hexValue;
    ColourPickedCallback *callback; // owned, may be null

    // A box's text as a decimal number; 0 when it cannot be read.
    static int ReadBox(ui::Textbox *box);
    // The boxes read again, clamped to 255, and the hue, saturation, value and alpha
    // taken from them.
    void ReadTextboxes();
    // Runs the callback with the boxes' colour and the current alpha, then exits.
    void Done();

private:
    // The field or the bar follows the pointer at (x, y), as a move does.
    void Follow(int x, int y);
    // The boxes and read-out from the current hue, saturation, value and alpha.
    void ShowCurrentColour();
};
