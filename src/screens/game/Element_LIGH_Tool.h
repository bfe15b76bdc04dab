// Lightning: stamps like an element, and a freehand drag strikes at each segment's first
// point; line mode, rectangles and fills make no lightning.
#pragma once

#include "screens/game/ElementTool.h"

class Element_LIGH_Tool : public ElementTool
{
public:
    using ElementTool::ElementTool;

    void DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging) override;
    void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
    void DrawFill(Simulation *, Brush *, ui::Point) override {}
};
