// Places one particle per click (the stick figures and fighters); strokes place nothing.
#pragma once

#include "screens/game/ElementTool.h"

class PlopTool : public ElementTool
{
public:
    using ElementTool::ElementTool;

    void Click(Simulation *sim, Brush *brush, ui::Point position) override;
    void Draw(Simulation *, Brush *, ui::Point) override {}
    void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
    void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
    void DrawFill(Simulation *, Brush *, ui::Point) override {}
};
