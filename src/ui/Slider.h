// An integer from 0 to a step count, picked by dragging a handle over an optional
// two-colour gradient. A drag starts with a press on the slider and lasts until any
// release in the window; the window's moves reach it all the while.
#pragma once

#include "common/Colour.h"
#include "ui/Component.h"
#include "ui/SliderAction.h"

namespace ui
{
class Slider : public Component
{
public:
    int steps; // the largest value
    int value = 0;
    bool dragging = false;
    unsigned char *gradientTable = nullptr; // red, green, blue per column (free); owned
    SliderAction *action = nullptr;         // owned
    Colour colourLeft = Colour(0, 0, 0, 0);
    Colour colourRight = Colour(0, 0, 0, 0);
    int gradientEntries = 0; // columns in gradientTable, which may be narrower than the slider now

    Slider(Point position, Point size, int steps);
    ~Slider() override;

    void Draw(const Point &screenPos) override;
    void OnMouseMoved(int x, int y, int dx, int dy) override;
    void OnMouseUp(int x, int y, int button) override;
    void OnMouseClick(int x, int y, int button) override;

    // Deletes the previous action and keeps this one.
    void SetAction(SliderAction *newAction);
    int GetValue() const { return value; }
    // Clamped to 0 .. steps; the action is not called.
    void SetValue(int newValue);
    int GetSteps() const { return steps; }
    // At least 0; a larger value is lowered to it. No action call, no new gradient.
    void SetSteps(int newSteps);
    // Builds the gradient between the two colours, one entry per inner column; none on
    // a slider narrower than 8 pixels.
    void SetColour(Colour left, Colour right);
    // The value under the local x; a change is reported to the action.
    void ValueFromPointer(int x);
};
} // namespace ui
