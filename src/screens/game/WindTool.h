// Pushes the air: a stroke adds the stroke's direction to the air velocity of every cell
// under the brush at its first point.
#pragma once

#include "screens/game/Tool.h"

class WindTool : public Tool
{
public:
    using Tool::Tool;

    void Draw(Simulation *, Brush *, ui::Point) override {}
    void DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging) override;
    void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
    void DrawFill(Simulation *, Brush *, ui::Point) override {}
};
