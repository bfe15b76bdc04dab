// Draws walls of its type on the 4 by 4 wall cells. A FAN line drawn in line mode from a
// fan sets that fan region's air velocity instead of drawing.
#pragma once

#include "screens/game/Tool.h"
#include "simulation/ElementDefs.h"

class WallTool : public Tool
{
public:
    // The wall record's icon generator takes the width and height only.
    WallTool(int toolID, std::string name, std::string description, int red, int green, int blue,
             std::string identifier, IconGeneratorFunction recordIconGenerator = nullptr);

    ImageBuffer *GetTexture(int width, int height) override;
    void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
    void DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging) override;
    void DrawRect(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2) override;
    void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;

private:
    // Whether the fan rule applied (position1 on a fan).
    bool SetFanVelocity(Simulation *sim, ui::Point position1, ui::Point position2);

    IconGeneratorFunction recordIconGenerator;
};
