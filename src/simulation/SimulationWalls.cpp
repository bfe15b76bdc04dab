// Wall drawing on the 400 by 225 cell grid: brush, line and box stamps, the region fill
// and the erasing of a connected region of one wall type. Coordinates are pixels; the
// cell of pixel (x, y) is (x / 4, y / 4).
#include <algorithm>
#include <vector>

#include "common/ClippedRange.h"
#include "screens/game/Brush.h"
#include "simulation/BrushLine.h"
#include "simulation/ScanlineFlood.h"
#include "simulation/Simulation.h"

namespace
{
bool InGrid(int cx, int cy)
{
    return cx >= 0 && cx < XCELLS && cy >= 0 && cy < YCELLS;
}

// STREAMLINE cells trace the air; two side by side would draw one blurred trace.
bool StreamlineNear(const Simulation &sim, int cx, int cy)
{
    for (int j = cy - 1; j <= cy + 1; j++)
        for (int i = cx - 1; i <= cx + 1; i++)
            if (InGrid(i, j) && sim.wallMap[j][i] == WL_STREAM)
                return true;
    return false;
}

// ERASEALL: the particles of the cell's 16 pixels (one per pixel, column by column)
// and the signs standing on the cell or its right and bottom edges.
void EraseCellContents(Simulation &sim, int cx, int cy)
{
    for (int x = cx * CELL; x < (cx + 1) * CELL; x++)
        for (int y = cy * CELL; y < (cy + 1) * CELL; y++)
        {
            const int entry = sim.photons[y][x] ? sim.photons[y][x] : sim.pmap[y][x];
            if (entry)
                sim.KillPart(ID(entry));
        }
    for (int k = int(sim.signs.size()) - 1; k >= 0; k--)
    {
        const Sign &sign = sim.signs[k];
        if (sign.x >= cx * CELL && sign.x <= cx * CELL + CELL && sign.y >= cy * CELL &&
            sign.y <= cy * CELL + CELL)
            sim.signs.erase(sim.signs.begin() + k);
    }
}

// The region fill of pixel row y through the cells holding w, 4-connected by cells.
// Each span is drawn, then every pixel of it whose cell in the row above holds w starts
// a span there, depth first, then the same for the row below. The visited cells end a
// fill whose drawing leaves cells unchanged.
template <typename DrawPixel> void FillWallRegion(Simulation &sim, int x, int y, int w, DrawPixel drawPixel)
{
    std::vector<unsigned char> visited(std::size_t(XCELLS) * YCELLS, 0);
    std::vector<SpanFrame> frames;
    auto holds = [&](int px, int py) { return sim.wallMap[py / CELL][px / CELL] == w; };
    auto open = [&](int px, int py) { return !visited[(py / CELL) * XCELLS + px / CELL] && holds(px, py); };
    auto draw = [&](int left, int right, int py)
    {
        for (int k = left; k <= right; k++)
        {
            visited[(py / CELL) * XCELLS + k / CELL] = 1;
            drawPixel(k, py);
        }
        return true;
    };
    // Spans stay within pixel columns 3..1596, which still reach every cell column.
    const FloodBounds bounds{CELL - 1, XRES - CELL, 0, YRES - 1};
    FloodSpansInRecursiveOrder(frames, x, y, bounds, CELL, holds, draw, open);
}
} // namespace

int Simulation::DrawWalls(int x, int y, int rx, int ry, int wallType, Brush *brush)
{
    if (brush)
    {
        rx = brush->GetRadius().X;
        ry = brush->GetRadius().Y;
    }
    const int cx = x / CELL;
    const int cy = y / CELL;
    // Cells outside the grid are skipped.
    const ClippedRange columns =
        ClippedRange::Of(std::int64_t(cx) - rx / CELL, std::int64_t(cx) + rx / CELL, 0, XCELLS - 1);
    const ClippedRange rows =
        ClippedRange::Of(std::int64_t(cy) - ry / CELL, std::int64_t(cy) + ry / CELL, 0, YCELLS - 1);
    for (int i = columns.first; i <= columns.last; i++)
        for (int j = rows.first; j <= rows.last; j++)
        {
            int ci = i;
            int cj = j;
            if (wallType == WL_FAN)
            {
                fanVelocityX[j][i] = 0;
                fanVelocityY[j][i] = 0;
            }
            if (wallType == WL_STREAM)
            {
                // A stroke sets at most its centre cell.
                if (!InGrid(cx, cy) || StreamlineNear(*this, cx, cy))
                    return 1;
                ci = cx;
                cj = cy;
            }
            if (wallType == WL_GRAV || wallMap[cj][ci] == WL_GRAV)
                gravityWallChanged = true;
            if (wallType == WL_ERASEALL)
            {
                EraseCellContents(*this, ci, cj);
                wallMap[cj][ci] = WL_ERASE;
            }
            else
                wallMap[cj][ci] = (unsigned char)wallType;
        }
    return 1;
}

int Simulation::DrawWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wallType, Brush *brush)
{
    int result = 1;
    WalkBrushLine(x1, y1, x2, y2, ExtraStamp::UntilEnd,
                  [&](int x, int y) { result = DrawWalls(x, y, rx, ry, wallType, brush); });
    return result;
}

void Simulation::DrawWallBox(int x1, int y1, int x2, int y2, int wallType)
{
    // Pixels -3..-1 still lie in cell 0 (the cell divisions truncate toward zero);
    // pixels further out reach no cell.
    const ClippedRange rows = ClippedRange::Of(std::min(y1, y2), std::max(y1, y2), 1 - CELL, YRES - 1);
    const ClippedRange columns = ClippedRange::Of(std::min(x1, x2), std::max(x1, x2), 1 - CELL, XRES - 1);
    for (int y = rows.first; y <= rows.last; y++)
        for (int x = columns.first; x <= columns.last; x++)
            DrawWalls(x, y, 0, 0, wallType, nullptr);
}

int Simulation::FloodWalls(int x, int y, int wallType, int replaceWall)
{
    if (!InArea(x, y))
        return 1;
    const int start = wallMap[y / CELL][x / CELL];
    const bool erasing = wallType == WL_ERASE || wallType == WL_ERASEALL;
    int w;
    if (replaceWall != -1)
    {
        w = start;
        if (w != replaceWall)
            return 1;
    }
    else if (!erasing)
    {
        if (start != 0)
            return 1;
        w = 0;
    }
    else
    {
        w = start;
        if (w == 0)
            return 0;
    }
    // A fill that writes the region's own type would change nothing and never end.
    const int written = erasing ? WL_ERASE : (unsigned char)wallType;
    if (written == w)
        return w == 0 ? 0 : 1;
    FillWallRegion(*this, x, y, w, [&](int px, int py) { DrawWalls(px, py, 0, 0, wallType, nullptr); });
    return 1;
}

int Simulation::EraseWallRegion(int x, int y, int wallType)
{
    if (!InArea(x, y))
        return 1;
    const int start = wallMap[y / CELL][x / CELL];
    if (wallType != -1 && start != wallType)
        return 1;
    // An empty region has nothing to erase.
    if (start == 0)
        return 0;
    FillWallRegion(*this, x, y, start, [&](int px, int py) { DrawWalls(px, py, 0, 0, WL_ERASE, nullptr); });
    return 1;
}
