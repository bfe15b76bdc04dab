/*
 * Adds a velocity proportional to the stroke to the air cells under the brush. DrawLine works the
 * velocity out once from the two ends, then walks the brush bitmap placed around the first point,
 * skipping unset pixels and those outside the area.
 */
#include "screens/game/WindTool.h"

#include "screens/game/Brush.h"
#include "simulation/Air.h"
#include "simulation/Simulation.h"

void WindTool::DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging)
{
    if (!brush)
        return;
    // Dragging counts five times as much as a drawn line. At strength 1, dragging 10 pixels right
    // adds 0.1 per pixel, so 1.6 to a fully covered cell.
    const float k = (dragging ? 0.01f : 0.002f) * strength;
    const float addX = k * float(position2.X - position1.X);
    const float addY = k * float(position2.Y - position1.Y);
    const unsigned char *bitmap = brush->GetBitmap();
    if (!bitmap)
        return;
    const ui::Point radius = brush->GetRadius();
    const ui::Point size = brush->GetSize();
    // Every covered pixel adds once, so a fully covered cell receives sixteen additions.
    for (int by = 0; by < size.Y; by++)
        for (int bx = 0; bx < size.X; bx++)
        {
            if (!bitmap[by * size.X + bx])
                continue;
            const int px = position1.X - radius.X + bx;
            const int py = position1.Y - radius.Y + by;
            if (!InArea(px, py))
                continue;
            sim->air->velocityX[py / CELL][px / CELL] += addX;
            sim->air->velocityY[py / CELL][px / CELL] += addY;
        }
}
