/*
 * Lets the user choose a colour by typing channel values or by dragging in a hue and saturation
 * field and a value bar. The choice is held twice, as hue, saturation, value and alpha in the
 * members and as numbers in the text boxes. Typing runs from the boxes through ReadTextboxes into
 * the members; the mouse handlers change the members and ShowCurrentColour writes them back to the
 * boxes. Drawing uses the members, while Done takes red, green and blue from the boxes.
 */
#include "screens/colourpicker/ColourPickerActivity.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "common/ColourConversion.h"
#include "common/Numeric.h"
#include "graphics/Canvas.h"
#include "screens/colourpicker/ColourPickedCallback.h"
#include "ui/Button.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

namespace
{
// The field's and the bar's top-left inside the window.
constexpr int FieldLeft = 5;
constexpr int FieldTop = 5;
// Measured from the window's top. The mouse handlers subtract FieldTop first, so there the bar
// begins at dy 132.
constexpr int BarTop = 137;

// The hue of a field column: the column times the single-precision constant nearest to
// 359 / 255, truncated and kept within 0 to 359.
int HueOfColumn(int dx)
{
    const float hue = float(dx) * 1.4078432f;
    // A drag can leave the field: column −10 is held at hue 0, and column 300, which would be 422,
    // at 359.
    return std::clamp(int(hue), 0, 359);
}
} // namespace

ColourPickerActivity::ColourPickerActivity(ui::Colour initialColour, ColourPickedCallback *callback)
    : WindowActivity(ui::Point(-1, -1), ui::Point(Width, Height)), callback(callback)
{
    class ColourChange : public ui::TextboxAction
    {
    public:
        explicit ColourChange(ColourPickerActivity *picker) : picker(picker) {}
        void TextChangedCallback(ui::Textbox *sender) override { picker->ReadTextboxes(); }

    private:
        ColourPickerActivity *picker;
    };
    class OkayAction : public ui::ButtonAction
    {
    public:
        explicit OkayAction(ColourPickerActivity *picker) : picker(picker) {}
        void ActionCallback(ui::Button *sender) override { picker->Done(); }

    private:
        ColourPickerActivity *picker;
    };

    const int H = Size.Y;
    auto numberBox = [&](int x) {
        auto *box = new ui::Textbox(ui::Point(x, H - 23), ui::Point(30, 17), "255", "");
        // Three digits still allow 999, hence the cap at 255 in ReadTextboxes.
        box->SetLimit(3);
        box->SetInputType(ui::Textbox::Digits);
        box->SetAction(new ColourChange(this));
        AddComponent(box);
        return box;
    };
    rValue = numberBox(5);
    gValue = numberBox(40);
    bValue = numberBox(75);
    aValue = numberBox(110);

    hexValue = new ui::Label(ui::Point(150, H - 23), ui::Point(53, 17), "0xFFFFFFFF");
    AddComponent(hexValue);

    auto *done = new ui::Button(ui::Point(Size.X - 45, H - 23), ui::Point(40, 17), "Done");
    done->SetAction(new OkayAction(this));
    AddComponent(done);
    OkayButton = done;

    // The boxes must exist by now, since UpdateTextboxes replaces their starting texts.
    RgbToHsv(initialColour.Red, initialColour.Green, initialColour.Blue, &currentHue, &currentSaturation,
             &currentValue);
    currentAlpha = initialColour.Alpha;
    UpdateTextboxes(initialColour.Red, initialColour.Green, initialColour.Blue, initialColour.Alpha);
}

ColourPickerActivity::~ColourPickerActivity()
{
    delete callback;
}

// The hex label puts alpha first: red 18, green 52, blue 86 and alpha 255 show as 0xFF123456. The
// masks keep each channel to two digits.
void ColourPickerActivity::UpdateTextboxes(int r, int g, int b, int a)
{
    rValue->SetText(std::to_string(r));
    gValue->SetText(std::to_string(g));
    bValue->SetText(std::to_string(b));
    aValue->SetText(std::to_string(a));
    char hex[16];
    std::snprintf(hex, sizeof(hex), "0x%02X%02X%02X%02X", unsigned(a) & 0xFF, unsigned(r) & 0xFF,
                  unsigned(g) & 0xFF, unsigned(b) & 0xFF);
    hexValue->SetText(hex);
}

// Empty text, text that doesn't start with a number and a number too large for int all read as 0.
int ColourPickerActivity::ReadBox(ui::Textbox *box)
{
    std::istringstream in(box->GetText());
    int value = 0;
    if (!(in >> value))
        return 0;
    return value;
}

// Writes the capped numbers back, so a typed 300 turns into 255 and an emptied box into 0.
void ColourPickerActivity::ReadTextboxes()
{
    const int r = std::min(ReadBox(rValue), 255);
    const int g = std::min(ReadBox(gValue), 255);
    const int b = std::min(ReadBox(bValue), 255);
    const int a = std::min(ReadBox(aValue), 255);
    RgbToHsv(r, g, b, &currentHue, &currentSaturation, &currentValue);
    currentAlpha = a;
    UpdateTextboxes(r, g, b, a);
}

// Reading the boxes hands a typed colour over without a trip through hue, saturation and value.
// Alpha has no mouse control, so currentAlpha still holds what the constructor or ReadTextboxes
// stored.
void ColourPickerActivity::Done()
{
    const int r = ReadBox(rValue);
    const int g = ReadBox(gValue);
    const int b = ReadBox(bValue);
    if (callback)
        callback->ColourPicked(ui::Colour(r & 0xFF, g & 0xFF, b & 0xFF, currentAlpha & 0xFF));
    Exit();
}

void ColourPickerActivity::ShowCurrentColour()
{
    int r = 0, g = 0, b = 0;
    HsvToRgb(currentHue, currentSaturation, currentValue, &r, &g, &b);
    UpdateTextboxes(r, g, b, currentAlpha);
}

// Leaves without calling ColourPicked, so the owner gets no colour, whatever the cause.
void ColourPickerActivity::OnTryExit(ExitCause cause)
{
    Exit();
}

// Each row is worth two steps of saturation: dy 40 gives 175. The clamps hold a drag that has left
// the field or the bar at the nearest end.
void ColourPickerActivity::Follow(int x, int y)
{
    const int dx = x - Position.X - FieldLeft;
    const int dy = y - Position.Y - FieldTop;
    if (mouseDown)
    {
        currentSaturation = std::clamp(255 - dy * 2, 0, 255);
        currentHue = HueOfColumn(dx);
    }
    if (valueMouseDown)
        currentValue = std::clamp(dx, 0, 255);
}

void ColourPickerActivity::OnMouseMove(int x, int y, int dx, int dy)
{
    Follow(x, y);
    if (mouseDown || valueMouseDown)
        ShowCurrentColour();
}

void ColourPickerActivity::OnMouseDown(int x, int y, int button)
{
    const int dx = x - Position.X - FieldLeft;
    const int dy = y - Position.Y - FieldTop;
    if (dx >= 0 && dx < 256 && dy >= 0 && dy <= 128)
    {
        mouseDown = true;
        // The bottom row, dy 128, would be −1.
        currentSaturation = std::max(255 - dy * 2, 0);
        currentHue = HueOfColumn(dx);
    }
    // This range and the field's don't overlap, so one press starts one kind of drag, which then
    // goes on outside its area until the button is released.
    if (dx >= 0 && dx < 256 && dy > 131 && dy <= 142)
    {
        valueMouseDown = true;
        currentValue = dx;
    }
    if (mouseDown || valueMouseDown)
        ShowCurrentColour();
}

// The boxes keep the colour of the last move; the cross and the indicator follow the
// release position.
void ColourPickerActivity::OnMouseUp(int x, int y, int button)
{
    if (!mouseDown && !valueMouseDown)
        return;
    ShowCurrentColour();
    // Has to run before the flags are cleared, since it changes nothing without them.
    Follow(x, y);
    mouseDown = false;
    valueMouseDown = false;
}

void ColourPickerActivity::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    // Tab goes round red, green, blue, alpha and back to red; with none of them focused it does
    // nothing.
    if (key != KeyTab)
        return;
    if (rValue->IsFocused())
        gValue->FocusAndSelectAll();
    else if (gValue->IsFocused())
        bValue->FocusAndSelectAll();
    else if (bValue->IsFocused())
        aValue->FocusAndSelectAll();
    else if (aValue->IsFocused())
        rValue->FocusAndSelectAll();
}

void ColourPickerActivity::OnDraw()
{
    Canvas *canvas = GetCanvas();
    const int x0 = Position.X;
    const int y0 = Position.Y;
    canvas->FillRect(x0 - 2, y0 - 2, Size.X + 3, Size.Y + 3, 0, 0, 0, currentAlpha);
    canvas->DrawRect(x0, y0, Size.X, Size.Y, 255, 255, 255, 255);
    canvas->DrawRect(x0 + 4, y0 + 4, 258, 130, 180, 180, 180, 255);
    canvas->DrawRect(x0 + 4, y0 + 136, 258, 12, 180, 180, 180, 255);

    // Each column painted once, by the first hue that falls on it.
    int lastColumn = -1;
    for (int hue = 0; hue <= 359; hue++)
    {
        const int column = ScaleToByte(float(hue), 0, 359);
        // Painting a column twice would blend it twice and make it denser when alpha is below 255.
        if (column == lastColumn)
            continue;
        lastColumn = column;
        for (int row = 0; row < 128; row++)
        {
            int r = 0, g = 0, b = 0;
            // Uses the same two steps per row as Follow, so a row shows the saturation that a
            // click on it picks.
            HsvToRgb(hue, 255 - row * 2, currentValue, &r, &g, &b);
            canvas->BlendPixel(x0 + FieldLeft + column, y0 + FieldTop + row, r, g, b, currentAlpha);
        }
    }
    for (int value = 0; value < 256; value++)
    {
        int r = 0, g = 0, b = 0;
        HsvToRgb(currentHue, currentSaturation, value, &r, &g, &b);
        for (int row = 0; row < 10; row++)
            canvas->BlendPixel(x0 + FieldLeft + value, y0 + BarTop + row, r, g, b, currentAlpha);
    }

    const int cx = x0 + FieldLeft + ScaleToByte(float(currentHue), 0, 359);
    // Undoes the mapping in Follow: saturation 175 gives row 40 again.
    const int cy = y0 + FieldTop + (255 - currentSaturation) / 2;
    // The four arms leave the centre pixel free, so the chosen spot stays visible.
    canvas->ContrastLine(cx, cy - 5, cx, cy - 1);
    canvas->ContrastLine(cx, cy + 1, cx, cy + 5);
    canvas->ContrastLine(cx - 5, cy, cx - 1, cy);
    canvas->ContrastLine(cx + 1, cy, cx + 5, cy);

    // The indicator is two columns wide; stopping at 254 keeps its second column on 255, the bar's
    // last.
    const int v = int(Clamp(float(currentValue), 0, 254));
    canvas->ContrastLine(x0 + FieldLeft + v, y0 + BarTop, x0 + FieldLeft + v, y0 + BarTop + 9);
    canvas->ContrastLine(x0 + FieldLeft + 1 + v, y0 + BarTop, x0 + FieldLeft + 1 + v, y0 + BarTop + 9);
}
