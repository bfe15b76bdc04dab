// Sets one property of the particles it is drawn over, to the value last applied in its
// window. Until a value has been applied once it changes nothing.
#pragma once

#include <cstdint>

#include "screens/game/Tool.h"
#include "simulation/Particle.h"

class PropertyTool : public Tool
{
public:
    using Tool::Tool;

    void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
    void DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging) override;
    void DrawRect(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2) override;
    void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;
    // The particle at the pixel (else the energy particle there) gets the value.
    virtual void SetProperty(Simulation *sim, ui::Point position);

    // Opens the property window for this tool; the window owns itself.
    void OpenWindow(Simulation *sim);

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
    // Nothing is written before the window has applied a value.
    bool hasProperty = false;
};
