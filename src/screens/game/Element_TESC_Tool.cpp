/*
 * Packs the brush radii into the value given to boxes and fills, which therefore need a brush
 * here.
 */
#include "screens/game/Element_TESC_Tool.h"

#include "screens/game/Brush.h"
#include "simulation/Simulation.h"

int Element_TESC_Tool::TeslaValue(Brush *brush) const
{
    const ui::Point radius = brush->GetRadius();
    // Multiplying by 256 keeps the low byte for the type: radii 4 and 4 give 39, adding 9984.
    return toolID + 256 * (4 * radius.X + 4 * radius.Y + 7);
}

void Element_TESC_Tool::DrawRect(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2)
{
    if (brush)
        sim->CreatePartBox(position1.X, position1.Y, position2.X, position2.Y, TeslaValue(brush), -1);
}

void Element_TESC_Tool::DrawFill(Simulation *sim, Brush *brush, ui::Point position)
{
    if (brush)
        sim->FloodParts(position.X, position.Y, TeslaValue(brush), -1, -1);
}
