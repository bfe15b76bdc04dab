// The eyedropper: selects as the primary tool the element under the pointer (for a
// Game-of-Life particle the tool of its rule), or, while the decoration colour picker
// is open, takes the shown colour as the decoration colour.
#pragma once

#include "screens/game/Tool.h"

class GameModel;

class SampleTool : public Tool
{
public:
    SampleTool(GameModel *model, int toolID, std::string name, std::string description, int red, int green,
               int blue, std::string identifier, IconGenerator iconGenerator = nullptr)
        : Tool(toolID, std::move(name), std::move(description), red, green, blue, std::move(identifier),
               iconGenerator),
          model(model)
    {
    }

    // Samples the point; the brush is not used.
    void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
    void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
    void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
    void DrawFill(Simulation *, Brush *, ui::Point) override {}

    // A framed black square with the eyedropper glyph and a blue drop at its tip.
    static ImageBuffer *MakeIcon(int toolID, int width, int height);

    GameModel *model; // not owned
};
