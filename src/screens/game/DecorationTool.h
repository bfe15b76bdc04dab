// Paints decoration colour in one of the blend modes (its tool id). Fills replace the
// colour the renderer shows at the start point, always drawing without blending.
#pragma once

#include "common/Colour.h"
#include "screens/game/Tool.h"

class Renderer;

class DecorationTool : public Tool
{
public:
    DecorationTool(Renderer *renderer, int toolID, std::string name, std::string description, int red, int green,
                   int blue, std::string identifier, IconGenerator iconGenerator = nullptr);

    void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
    void DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging) override;
    void DrawRect(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2) override;
    void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;

    ui::Colour colour;
    Renderer *renderer; // not owned
};
