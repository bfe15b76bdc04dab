// Particle drawing: the per-pixel brush rule, the point, rectangle, brush, line and box
// forms, the particle flood fill, plain and jagged particle lines and the INST flood.
#include <algorithm>
#include <vector>

#include "common/ClippedRange.h"
#include "screens/game/Brush.h"
#include "simulation/BrushLine.h"
#include "simulation/BrushStamp.h"
#include "simulation/Random.h"
#include "simulation/ScanlineFlood.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
int ElementType(int element)
{
    return element & 0xFF;
}

int ElementValue(int element)
{
    return element >> 8;
}

int WithValue(int element, int value)
{
    return ElementType(element) | (value << 8);
}

// The particle of a map entry for removal: the photon first, as the eraser sees it.
int EntryAt(const Simulation &sim, int x, int y)
{
    return sim.photons[y][x] ? sim.photons[y][x] : sim.pmap[y][x];
}

bool HoldsSelectedType(const Simulation &sim, int x, int y, int selected)
{
    return TYP(sim.pmap[y][x]) == selected || TYP(sim.photons[y][x]) == selected;
}
} // namespace

bool Simulation::PixelMatchesType(int x, int y, int type) const
{
    if (!InArea(x, y))
        return false;
    if (type == 0)
        return !pmap[y][x] && !photons[y][x];
    const int entry = elements[type & 0xFF].Properties & TYPE_ENERGY ? photons[y][x] : pmap[y][x];
    return TYP(entry) == type;
}

int Simulation::CreatePartWithMode(int x, int y, int element, int flags)
{
    const int type = ElementType(element);
    if (flags & REPLACE_MODE)
    {
        if (!InArea(x, y))
            return 0;
        if (replaceModeSelected && !HoldsSelectedType(*this, x, y, replaceModeSelected))
            return 0;
        if (!pmap[y][x])
            return 0;
        KillPart(ID(EntryAt(*this, x, y)));
        if (type)
            CreatePart(-2, x, y, type, ElementValue(element));
        return 0;
    }
    if (!(flags & SPECIFIC_DELETE) && type)
        return CreatePart(-2, x, y, type, ElementValue(element)) == -1 ? 1 : 0;

    // Erasing, or specific delete with a type: only the selected type goes.
    if (!InArea(x, y))
        return 0;
    if ((flags & SPECIFIC_DELETE) && type && replaceModeSelected &&
        !HoldsSelectedType(*this, x, y, replaceModeSelected))
        return 0;
    const int entry = EntryAt(*this, x, y);
    if (entry)
        KillPart(ID(entry));
    return 0;
}

namespace
{
struct LightningStroke
{
    bool isLightning = false;
    bool refused = false; // too soon after the last stroke
    int pixelResult = 0;  // the per-pixel rule's result at the centre
};

// The brush rules of LIGH and TESC, r being the sum of the two radii (0 for a point).
// TESC takes its power from the radius (written into element); LIGH makes one particle
// at the centre whatever the shape, and its strength sets the pause before the next
// stroke.
LightningStroke ApplyBrushPower(Simulation &sim, int x, int y, int r, int &element, int flags)
{
    LightningStroke stroke;
    const int type = ElementType(element);
    if (type == PT_TESC)
        element = WithValue(element, std::min(4 * r + 7, 300));
    if (type != PT_LIGH)
        return stroke;
    stroke.isLightning = true;
    if (sim.currentTick < sim.lightningRecreate)
    {
        stroke.refused = true;
        return stroke;
    }
    const int strength = std::min(r, 55);
    sim.lightningRecreate = sim.currentTick + strength / 4;
    stroke.pixelResult = sim.CreatePartWithMode(x, y, WithValue(element, strength), flags);
    return stroke;
}
} // namespace

int Simulation::CreatePartPoint(int x, int y, int element, int flags)
{
    if (flags == -1)
        flags = replaceModeFlags;
    const LightningStroke stroke = ApplyBrushPower(*this, x, y, 0, element, flags);
    if (stroke.isLightning)
        return stroke.refused || stroke.pixelResult == 0 ? 1 : 0;
    return CreatePartWithMode(x, y, element, flags) == 0 ? 1 : 0;
}

int Simulation::CreatePartsRadius(int x, int y, int rx, int ry, int element, int flags)
{
    if (flags == -1)
        flags = replaceModeFlags;
    const LightningStroke stroke = ApplyBrushPower(*this, x, y, rx + ry, element, flags);
    if (stroke.isLightning)
        return stroke.refused || stroke.pixelResult == 0 ? 1 : 0;
    if (ry < 0 || rx < 0)
        return 1;
    // Pixels outside the area change nothing; a plain creation there counts as failed.
    const ClippedRange rows = ClippedRange::Of(std::int64_t(y) - ry, std::int64_t(y) + ry, 0, YRES - 1);
    const ClippedRange columns = ClippedRange::Of(std::int64_t(x) - rx, std::int64_t(x) + rx, 0, XRES - 1);
    const bool plain = ElementType(element) && !(flags & (REPLACE_MODE | SPECIFIC_DELETE));
    bool failed = plain && (rows.clipped || columns.clipped);
    for (int py = rows.first; py <= rows.last; py++)
        for (int px = columns.first; px <= columns.last; px++)
            if (CreatePartWithMode(px, py, element, flags))
                failed = true;
    return failed ? 0 : 1;
}

int Simulation::CreatePartsBrush(int x, int y, int element, Brush *brush, int flags)
{
    if (flags == -1)
        flags = replaceModeFlags;
    if (!brush)
        return 0;
    const ui::Point radius = brush->GetRadius();
    const LightningStroke stroke = ApplyBrushPower(*this, x, y, radius.X + radius.Y, element, flags);
    if (stroke.isLightning)
        return stroke.refused ? 1 : stroke.pixelResult;
    StampBrush(*brush, x, y, BrushRows::BottomUp,
               [&](int px, int py) { CreatePartWithMode(px, py, element, flags); });
    return 0;
}

void Simulation::CreatePartLineBrush(int x1, int y1, int x2, int y2, int element, Brush *brush, int flags)
{
    if (!brush)
        return;
    const ui::Point radius = brush->GetRadius();
    const ExtraStamp extra = radius.X + radius.Y == 0 ? ExtraStamp::UntilEnd : ExtraStamp::Never;
    WalkBrushLine(x1, y1, x2, y2, extra,
                  [&](int x, int y) { CreatePartsBrush(x, y, element, brush, flags); });
}

void Simulation::CreatePartBox(int x1, int y1, int x2, int y2, int element, int flags)
{
    const ClippedRange rows = ClippedRange::Of(std::min(y1, y2), std::max(y1, y2), 0, YRES - 1);
    const ClippedRange columns = ClippedRange::Of(std::min(x1, x2), std::max(x1, x2), 0, XRES - 1);
    for (int y = rows.last; y >= rows.first; y--)
        for (int x = columns.first; x <= columns.last; x++)
            CreatePartPoint(x, y, element, flags);
}

void Simulation::DrawPartLine(int x1, int y1, int x2, int y2, int element)
{
    const int type = ElementType(element);
    const int value = ElementValue(element);
    WalkBrushLine(x1, y1, x2, y2, ExtraStamp::UntilEnd,
                  [&](int x, int y) { CreatePart(-1, x, y, type, value); });
}

void Simulation::DrawJaggedLine(int x1, int y1, int x2, int y2, int segments, int jitter, int element)
{
    if (segments < 0)
        return;
    if (jitter < 1)
    {
        // No room to displace anything: the straight line.
        DrawPartLine(x1, y1, x2, y2, element);
        return;
    }
    std::vector<int> xs(std::size_t(segments) + 2);
    std::vector<int> ys(std::size_t(segments) + 2);
    const float stepX = float(x2 - x1) / float(segments + 1);
    const float stepY = float(y2 - y1) / float(segments + 1);
    xs[0] = x1;
    ys[0] = y1;
    for (int k = 1; k <= segments; k++)
    {
        xs[k] = int(float(xs[k - 1]) + stepX);
        ys[k] = int(float(ys[k - 1]) + stepY);
    }
    xs[segments + 1] = x2;
    ys[segments + 1] = y2;
    for (int k = 0; k <= segments; k++)
    {
        if (k != segments)
        {
            xs[k + 1] += RandomInt() % jitter - jitter / 2;
            ys[k + 1] += RandomInt() % jitter - jitter / 2;
        }
        DrawPartLine(xs[k], ys[k], xs[k + 1], ys[k + 1], element);
    }
}

int Simulation::FloodParts(int x, int y, int element, int replaceType, int flags)
{
    // Every map read below needs the start inside the area.
    if (!InArea(x, y))
        return 1;
    const int e = ElementType(element);
    int r = replaceType;
    if (r == -1)
    {
        if (e != 0 && (x < CELL || x >= XRES - CELL || y < CELL || y >= YRES - CELL || e == PT_SPRK))
            return 1;
        if (e == 0)
        {
            r = TYP(pmap[y][x]) ? TYP(pmap[y][x]) : TYP(photons[y][x]);
            if (!r)
                return wallMap[y / CELL][x / CELL] ? EraseWallRegion(x, y, -1) : -1;
        }
        else
        {
            if (WallBlocks(x, y, e))
                return 1;
            r = 0;
        }
    }
    else if (e != 0 && WallBlocks(x, y, e))
        return 1;
    if (!PixelMatchesType(x, y, r))
        return 1;

    const bool filling = e != 0;
    const bool energy = elements[r & 0xFF].Properties & TYPE_ENERGY;
    const FloodBounds bounds = filling ? FloodBounds{CELL, XRES - CELL - 1, CELL, YRES - CELL - 1}
                                       : FloodBounds{0, XRES - 1, 0, YRES - 1};
    FloodWorkspaces::Lease lease = floodWorkspaces.Acquire();
    VisitedMap &visited = lease.Visited();
    // A pixel the per-pixel rule left unchanged keeps matching; the visited flags keep
    // the fill from taking it again (two such pixels would hand each other back forever).
    auto open = [&](int px, int py)
    { return !visited.Test(px, py) && PixelMatchesType(px, py, r) && !(filling && WallBlocks(px, py, e)); };

    int result = 0;
    auto apply = [&](int px, int py)
    {
        if (filling)
        {
            if (CreatePartPoint(px, py, element, flags))
                result = 1;
        }
        else
        {
            const int entry = energy ? photons[py][px] : pmap[py][px];
            if (entry)
            {
                KillPart(ID(entry));
                result = 1;
            }
        }
    };
    // This fill and the INST flood stop one entry short of the stack's limit.
    if (!ScanlineFlood(lease, x, y, bounds, PoppedVisited::Skip, CoordStack::Limit - 1, open, apply))
        return -1;
    return result;
}

int Simulation::FloodInstantConductor(int x, int y, int element, int conductor)
{
    if (!InArea(x, y) || TYP(pmap[y][x]) != conductor || parts[ID(pmap[y][x])].life != 0)
        return 1;
    const int type = ElementType(element);
    const int value = ElementValue(element);
    FloodWorkspaces::Lease lease = floodWorkspaces.Acquire();
    CoordStack &stack = lease.Stack();
    VisitedMap &visited = lease.Visited();
    // Fresh: conductor not yet sparked. Conductive: conductor, or a spark made from it.
    auto fresh = [&](int px, int py)
    {
        if (!InArea(px, py) || visited.Test(px, py))
            return false;
        const int entry = pmap[py][px];
        return TYP(entry) == conductor && parts[ID(entry)].life == 0;
    };
    auto conductive = [&](int px, int py)
    {
        if (!InArea(px, py))
            return false;
        const int entry = pmap[py][px];
        return TYP(entry) == conductor || (TYP(entry) == PT_SPRK && parts[ID(entry)].ctype == conductor);
    };
    // One row next to the span; step is -1 for the row above, +1 for the row below.
    auto pushRow = [&](int left, int right, int y, int step)
    {
        const int near = y + step;
        const int far = y + 2 * step;
        if (left == right && conductive(left - 1, near) && conductive(left, near) &&
            conductive(left + 1, near) && !conductive(left - 1, far) && !conductive(left + 1, far) &&
            conductive(left, far))
        {
            // A wire crossing the body: jump over the crossing row.
            if (fresh(left, far))
            {
                if (stack.Size() + 1 >= CoordStack::Limit)
                    return false;
                stack.Push(left, far);
            }
            return true;
        }
        const int back = y - step;
        const bool backInRange = step < 0 ? y < YRES - CELL - 1 : y > CELL;
        for (int w = left; w <= right; w++)
        {
            if (!fresh(w, near))
                continue;
            // Inside the span, a single conductive pixel behind it is a wire leaving the
            // body there; its own span reaches this side.
            if (w != left && w != right && backInRange && conductive(w, back) && !conductive(w - 1, back) &&
                !conductive(w + 1, back))
                continue;
            if (stack.Size() + 1 >= CoordStack::Limit)
                return false;
            stack.Push(w, near);
        }
        return true;
    };

    int result = 0;
    auto spark = [&](int px, int py)
    {
        if (CreatePart(-1, px, py, type, value) >= 0)
            result = 1;
    };
    const FloodBounds bounds{CELL - 1, XRES - CELL, CELL, YRES - CELL - 1};
    if (!ScanlineFlood(lease, x, y, bounds, PoppedVisited::Skip, fresh, spark, pushRow))
        return -1;
    return result;
}
