/*
 * Turns a dragged segment into one creation at its start, sized by the brush radii.
 */
#include "screens/game/Element_LIGH_Tool.h"

#include "screens/game/Brush.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

void Element_LIGH_Tool::DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point, bool dragging)
{
    // A line drawn without dragging ends here.
    if (!dragging || !brush)
        return;
    const ui::Point radius = brush->GetRadius();
    sim->CreatePartsRadius(position1.X, position1.Y, radius.X, radius.Y, PT_LIGH, -1);
}
