// Sets one property of the particles it is drawn over. Made by the game model with the
// catalogue; its strokes and window are not part of the game screen yet, so it draws
// nothing for now.
#pragma once

#include <cstdint>

#include "screens/game/Tool.h"
#include "simulation/Particle.h"

class PropertyTool : public Tool
{
public:
    using Tool::Tool;

    void Draw(Simulation *, Brush *, ui::Point) override {}
    void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
    void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
    void DrawFill(Simulation *, Brush *, ui::Point) override {}
    // Opens the property window over the simulation; the window comes with its own screen.
    void OpenWindow(Simulation *sim) {}

    PropertyKind propKind = PropertyKind(0);
    // The value's four bytes, read by the kind.
    union
    {
        std::int32_t Integer;
        std::uint32_t UInteger;
        float Float;
    } propValue = {0};
    // Byte position of the property inside the particle record.
    std::int32_t propOffset = 0;
};
