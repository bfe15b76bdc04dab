// Applying the simulation tools: at a pixel, under a brush, along a line and over a box.
#include <algorithm>

#include "common/ClippedRange.h"
#include "screens/game/Brush.h"
#include "simulation/BrushLine.h"
#include "simulation/BrushStamp.h"
#include "simulation/SimTool.h"
#include "simulation/Simulation.h"

// Runs a simulation tool on single pixels and builds the larger shapes from that: a line stamps
// the brush at its points, and the brush and the box call the pixel version for each pixel they
// cover. The bounds and tool index checks sit in the pixel version, so a brush may hang over the
// edge of the area.
int Simulation::ApplyTool(int x, int y, int index, float strength)
{
    if (!InArea(x, y) || index < 0 || index >= int(tools.size()) || !tools[index])
        return 0;
    // The pmap entry wins over the photons entry; with neither, the tool still runs and gets a
    // null particle.
    const int entry = pmap[y][x] ? pmap[y][x] : photons[y][x];
    Particle *particle = entry ? &parts[ID(entry)] : nullptr;
    return tools[index]->Perform(this, particle, x, y, strength);
}

int Simulation::ApplyToolBrush(int x, int y, int index, Brush *brush, float strength)
{
    if (brush)
        StampBrush(*brush, x, y, BrushRows::TopDown,
                   [&](int px, int py) { ApplyTool(px, py, index, strength); });
    return 0;
}

void Simulation::ApplyToolLine(int x1, int y1, int x2, int y2, int index, Brush *brush, float strength)
{
    if (!brush)
        return;
    const ui::Point radius = brush->GetRadius();
    // Only a brush of radius 0 by 0 asks for the extra stamps.
    const ExtraStamp extra = radius.X + radius.Y == 0 ? ExtraStamp::UntilEnd : ExtraStamp::Never;
    WalkBrushLine(x1, y1, x2, y2, extra, [&](int x, int y) { ApplyToolBrush(x, y, index, brush, strength); });
}

void Simulation::ApplyToolBox(int x1, int y1, int x2, int y2, int index, float strength)
{
    // Corners may come in either order; x from 3 to -5 covers columns 0 to 3.
    const ClippedRange rows = ClippedRange::Of(std::min(y1, y2), std::max(y1, y2), 0, YRES - 1);
    const ClippedRange columns = ClippedRange::Of(std::min(x1, x2), std::max(x1, x2), 0, XRES - 1);
    for (int y = rows.first; y <= rows.last; y++)
        for (int x = columns.first; x <= columns.last; x++)
            ApplyTool(x, y, index, strength);
}
