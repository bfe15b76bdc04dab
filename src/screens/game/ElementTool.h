// Draws particles of its element (the type in the low byte, a creation value above it,
// as the Game-of-Life tools carry their rule).
#pragma once

#include "screens/game/Tool.h"
#include "simulation/ElementDefs.h"

class ElementTool : public Tool
{
public:
    ElementTool(int toolID, std::string name, std::string description, int red, int green, int blue,
                std::string identifier, IconGenerator iconGenerator = nullptr);
    // The element record's icon generator, which takes the width and height only.
    ElementTool(int toolID, std::string name, std::string description, int red, int green, int blue,
                std::string identifier, IconGeneratorFunction recordIconGenerator);

    ImageBuffer *GetTexture(int width, int height) override;
    void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
    void DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging) override;
    void DrawRect(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2) override;
    void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;

private:
    IconGeneratorFunction recordIconGenerator = nullptr;
};
