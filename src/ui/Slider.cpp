/*
 * Maps a pointer position on a track to an integer and draws the handle by the reverse mapping.
 * Presses and drags go through ValueFromPointer, which stores the new value before telling the
 * action, while SetValue and SetSteps change it silently. The gradient is a table built by
 * SetColour for the width at that moment, and Draw only reads it.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/Canvas.h"

namespace ui
{
namespace
{
constexpr int Inset = 3; // the track runs from 3 to width − 3
} // namespace

Slider::Slider(Point position, Point size, int steps) : Component(position, size), steps(std::max(steps, 0))
{
}

Slider::~Slider()
{
    std::free(gradientTable);
    delete action;
}

void Slider::SetAction(SliderAction *newAction)
{
    // Setting the current action again must not delete it, or the slider would keep a dangling
    // pointer.
    if (newAction != action)
        delete action;
    action = newAction;
}

void Slider::SetValue(int newValue)
{
    // std::clamp needs an upper bound no lower than 0, which the constructor and SetSteps ensure.
    value = std::clamp(newValue, 0, steps);
}

void Slider::SetSteps(int newSteps)
{
    steps = std::max(newSteps, 0);
    if (value > steps)
        value = steps;
}

void Slider::SetColour(Colour left, Colour right)
{
    colourLeft = left;
    colourRight = right;
    std::free(gradientTable);
    gradientTable = nullptr;
    gradientEntries = 0;
    if (Size.X < 8)
        return;
    Pixel colours[] = {PixRGB(left.Red, left.Green, left.Blue), PixRGB(right.Red, right.Green, right.Blue)};
    float stops[] = {0.0f, 1.0f};
    // The width check above makes this at least 1.
    gradientEntries = Size.X - 7;
    gradientTable = Canvas::GenerateGradient(colours, stops, 2, gradientEntries);
    if (!gradientTable)
        gradientEntries = 0;
}

void Slider::ValueFromPointer(int x)
{
    const int width = Size.X;
    if (x < Inset)
        x = Inset;
    if (x >= width - 2)
        x = width - Inset;
    // A track of no length has only the value 0.
    const int v = width > 2 * Inset ? int((float)(x - Inset) / float(width - 2 * Inset) * float(steps)) : 0;
    // Moves that stay on the same value end here, so the action hears only of changes.
    if (v == value)
        return;
    // The fraction was cut off: at width 106 with 10 steps, x = 53 gives 50 / 100 * 10 = 5, x =
    // 102 gives 9, and 10 needs x = 103 or more.
    value = v;
    if (action)
        action->ValueChangedCallback(this);
}

void Slider::OnMouseClick(int x, int y, int button)
{
    dragging = true;
    ValueFromPointer(x);
}

void Slider::OnMouseMoved(int x, int y, int dx, int dy)
{
    if (dragging)
        ValueFromPointer(x);
}

void Slider::OnMouseUp(int x, int y, int button)
{
    dragging = false;
}

void Slider::Draw(const Point &screenPos)
{
    ::Canvas *canvas = GetCanvas();
    const int x = screenPos.X;
    const int y = screenPos.Y;
    const int w = Size.X;
    const int h = Size.Y;
    if (gradientTable && h > 10 && w > 10)
    {
        // One colour per column; a table built for a narrower slider covers only its own columns.
        const int columns = std::min(w - 7, gradientEntries + 3);
        for (int i = 3; i < h - 7; i++)
            for (int j = 3; j < columns; j++)
            {
                const unsigned char *entry = gradientTable + (j - 3) * 3;
                canvas->BlendPixel(x + j + 2, y + i + 2, entry[0], entry[1], entry[2], 255);
            }
    }
    canvas->DrawRect(x + 3, y + 3, w - 6, h - 6, 255, 255, 255, 255);
    // With no steps the handle rests at the left end.
    const int a = steps > 0 ? int(float(w - 6) / float(steps) * float(value)) + 3 : 3;
    // The handle is 4 wide and centred on the value: at width 106, value 5 of 10 gives a = 53, so
    // it starts at 51.
    canvas->FillRect(x + a - 2, y + 1, 4, h - 2, 20, 20, 20, 255);
    canvas->DrawRect(x + a - 2, y + 1, 4, h - 2, 200, 200, 200, 255);
}
} // namespace ui
