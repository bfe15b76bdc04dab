// The eyedropper: selects the element under the pointer. Made by the game model with the
// catalogue; sampling comes with the sample tool's own work, so it does nothing for now.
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

    void Draw(Simulation *, Brush *, ui::Point) override {}
    void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
    void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
    void DrawFill(Simulation *, Brush *, ui::Point) override {}

    GameModel *model; // not owned
};
