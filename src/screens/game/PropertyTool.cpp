/*
 * Writes one chosen property value into particles that already exist. Single points, brush
 * strokes, lines and rectangles all end in SetProperty, which ignores empty positions, positions
 * off the simulation area and kinds it cannot write. DrawLine runs Draw along the line, and Draw
 * runs SetProperty for each set cell of the brush bitmap. DrawFill leaves the spreading to the
 * simulation. Until hasProperty is set, nothing changes.
 */
#include "screens/game/PropertyTool.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "screens/game/Brush.h"
#include "screens/game/PropertyWindow.h"
#include "simulation/Simulation.h"

namespace
{
bool InSimulationArea(int x, int y)
{
    return x >= 0 && x < XRES && y >= 0 && y < YRES;
}

bool WritableKind(PropertyKind kind)
{
    return kind == PropertyKindParticleType || kind == PropertyKindInteger || kind == PropertyKindUInteger ||
           kind == PropertyKindFloat;
}
} // namespace

void PropertyTool::OpenWindow(Simulation *sim)
{
    new PropertyWindow(this, sim);
}

void PropertyTool::SetProperty(Simulation *sim, ui::Point position)
{
    if (!hasProperty || !InSimulationArea(position.X, position.Y) || !WritableKind(propKind))
        return;
    // One particle is changed per call: the photons map is read only where pmap has no entry.
    int entry = sim->pmap[position.Y][position.X];
    if (!entry)
        entry = sim->photons[position.Y][position.X];
    if (!entry)
        return;
    const int index = ID(entry);
    // A type change goes through the simulation so that maps, counts and side records
    // follow it (and type 0 removes the particle).
    if (propKind == PropertyKindParticleType && propOffset == int(offsetof(Particle, type)))
    {
        sim->ChangePartType(index, position.X, position.Y, propValue.Integer);
        return;
    }
    // The value is copied as raw bytes whatever its kind, so propOffset must leave
    // sizeof(propValue) bytes inside the particle.
    std::memcpy(reinterpret_cast<char *>(&sim->parts[index]) + propOffset, &propValue, sizeof(propValue));
}

void PropertyTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
    if (!brush)
        return;
    const unsigned char *bitmap = brush->GetBitmap();
    if (!bitmap)
        return;
    const ui::Point radius = brush->GetRadius();
    const ui::Point size = brush->GetSize();
    for (int cy = 0; cy < size.Y; cy++)
        for (int cx = 0; cx < size.X; cx++)
            if (bitmap[cy * size.X + cx])
            {
                const int x = position.X - radius.X + cx;
                const int y = position.Y - radius.Y + cy;
                if (InSimulationArea(x, y))
                    SetProperty(sim, ui::Point(x, y));
            }
}

void PropertyTool::DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool)
{
    int x1 = position1.X, y1 = position1.Y, x2 = position2.X, y2 = position2.Y;
    // A steep line has its axes swapped, so the loop steps along the longer one and leaves no
    // gaps; drawAt swaps them back.
    const bool reverseXY = std::abs(y2 - y1) > std::abs(x2 - x1);
    if (reverseXY)
    {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = x2 - x1;
    const int dy = std::abs(y2 - y1);
    const float step = dx ? float(dy) / float(dx) : 0.0f;
    const int sy = y2 >= y1 ? 1 : -1;
    const bool pointBrush = brush && brush->GetRadius().X == 0 && brush->GetRadius().Y == 0;
    auto drawAt = [&](int a, int b) { Draw(sim, brush, reverseXY ? ui::Point(b, a) : ui::Point(a, b)); };
    float e = 0.0f;
    int y = y1;
    for (int x = x1; x <= x2; x++)
    {
        drawAt(x, y);
        e += step;
        if (e >= 0.5f)
        {
            y += sy;
            // A one-cell brush also fills the corner of each step. From (0, 0) to (4, 2) that adds
            // (0, 1) and (2, 2), and the test stops a third at (4, 3), past the end.
            if (pointBrush && ((y1 < y2) ? (y <= y2) : (y >= y2)))
                drawAt(x, y);
            e -= 1.0f;
        }
    }
}

// The corners may come in any order and both edges are included; the brush plays no part.
void PropertyTool::DrawRect(Simulation *sim, Brush *, ui::Point position1, ui::Point position2)
{
    const int left = std::min(position1.X, position2.X), right = std::max(position1.X, position2.X);
    const int top = std::min(position1.Y, position2.Y), bottom = std::max(position1.Y, position2.Y);
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            SetProperty(sim, ui::Point(x, y));
}

void PropertyTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
    if (hasProperty)
        sim->FloodProperty(position.X, position.Y, propOffset, propValue.Integer, propKind);
}
