// The Tesla coil: rectangles and fills carry the coil's reach, taken from the brush, as
// the creation value (the brush primitives derive it themselves for stamps and lines).
#pragma once

#include "screens/game/ElementTool.h"

class Element_TESC_Tool : public ElementTool
{
public:
    using ElementTool::ElementTool;

    void DrawRect(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2) override;
    void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;

    // The type with 4·rx + 4·ry + 7 above it; unlike the brush primitives, not capped.
    int TeslaValue(Brush *brush) const;
};
