// Edits of a region or a point that draw no element: clearing a rectangle, writing one
// particle field over a connected body, sampling a pixel and the edge mode's border.
#include <cstddef>
#include <cstring>
#include <iostream>
#include <new>

#include "common/ClippedRange.h"
#include "simulation/Air.h"
#include "simulation/CoordStackOverflowException.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/ScanlineFlood.h"
#include "simulation/Simulation.h"

// Goes through the particle slots, not the maps, because a map names one particle per pixel and
// others stacked there would be missed. Walls are cleared by whole cells, so they can vanish
// slightly outside the pixel rectangle.
void Simulation::ClearArea(int x, int y, int w, int h)
{
    // The far edges are 64-bit because x + w could overflow an int.
    const std::int64_t x2 = std::int64_t(x) + w;
    const std::int64_t y2 = std::int64_t(y) + h;
    // Positions round to the nearest pixel, so the bounds are widened by half a pixel: x = 10 and
    // w = 4 cover 9.5 to 14.5, which is pixels 10 to 14.
    const float left = float(x) - 0.5f;
    const float right = float(x2) + 0.5f;
    const float top = float(y) - 0.5f;
    const float bottom = float(y2) + 0.5f;
    for (int i = 0; i <= highestLiveIndex; i++)
    {
        const Particle &part = parts[i];
        if (!part.type || part.x < left || part.x > right || part.y < top || part.y > bottom)
            continue;
        const int px = int(part.x + 0.5f);
        const int py = int(part.y + 0.5f);
        if (InArea(px, py))
        {
            // An entry is dropped only if it names this slot, since the pixel may be mapped to
            // another particle of a stack.
            if (pmap[py][px] && ID(pmap[py][px]) == i)
                pmap[py][px] = 0;
            else if (photons[py][px] && ID(photons[py][px]) == i)
                photons[py][px] = 0;
        }
        DetachPart(i);
    }

    // With cells of 4 pixels, x = 5 and w = 6 give columns 5 / 4 = 1 to 11 / 4 = 2, so walls go
    // from pixels 4 to 11. The range is clipped to the grid.
    const ClippedRange rows = ClippedRange::Of(y / CELL, y2 / CELL, 0, YCELLS - 1);
    const ClippedRange columns = ClippedRange::Of(x / CELL, x2 / CELL, 0, XCELLS - 1);
    for (int cy = rows.first; cy <= rows.last; cy++)
        for (int cx = columns.first; cx <= columns.last; cx++)
        {
            // Has to be tested before the cell is overwritten, as the old wall is gone afterwards.
            if (wallMap[cy][cx] == WL_GRAV)
                gravityWallChanged = true;
            wallMap[cy][cx] = 0;
            electricityMap[cy][cx] = 0;
        }

    // Runs backwards so that an erase shifts only signs already checked.
    for (int k = int(signs.size()) - 1; k >= 0; k--)
    {
        const Sign &sign = signs[k];
        if (!sign.text.empty() && sign.x >= x && sign.x <= x2 && sign.y >= y && sign.y <= y2)
            signs.erase(signs.begin() + k);
    }
}

namespace
{
bool WritesProperty(int kind)
{
    return kind == PropertyKindParticleType || kind == PropertyKindInteger || kind == PropertyKindUInteger ||
           kind == PropertyKindFloat;
}
} // namespace

// Takes the type at the start pixel, then lets ScanlineFlood spread over connected pixels of that
// type and write to each. Writes made before a failure stay in place.
int Simulation::FloodProperty(int x, int y, int offset, int value, int kind)
{
    if (!InArea(x, y))
        return 0;
    // The last valid offset leaves room for the whole value, which keeps the memcpy below inside
    // the record.
    if (offset < 0 || offset > int(sizeof(Particle) - sizeof(value)))
        return -1;
    const int t = TYP(pmap[y][x]) ? TYP(pmap[y][x]) : TYP(photons[y][x]);
    if (!t)
        return 0;
    // The type decides which map the fill follows: photons for energy types, pmap for the rest.
    const bool energy = elements[t].Properties & TYPE_ENERGY;
    auto matches = [&](int px, int py) { return TYP(energy ? photons[py][px] : pmap[py][px]) == t; };

    int result = 0;
    try
    {
        FloodWorkspaces::Lease lease = floodWorkspaces.Acquire();
        VisitedMap &visited = lease.Visited();
        // The visited test is needed because most fields leave the type unchanged, so a written
        // pixel would still match and be taken again.
        auto open = [&](int px, int py) { return !visited.Test(px, py) && matches(px, py); };
        auto write = [&](int px, int py)
        {
            const int entry = pmap[py][px] ? pmap[py][px] : photons[py][px];
            if (!entry)
                return;
            // A new type goes through ChangePartType so that maps, counts and side
            // records follow it; the changed particle no longer matches the fill.
            if (kind == PropertyKindParticleType && offset == int(offsetof(Particle, type)))
                ChangePartType(ID(entry), px, py, value);
            else if (WritesProperty(kind))
                std::memcpy(reinterpret_cast<char *>(&parts[ID(entry)]) + offset, &value, sizeof(value));
            // Set even for a kind that writes nothing, as the result reports that a particle was
            // found.
            result = 1;
        };
        // The span never reaches further out than columns 3 and 1596.
        const FloodBounds bounds{CELL - 1, XRES - CELL, CELL, YRES - CELL - 1};
        // A false return is treated as a full coordinate stack and ends as -1 through the handler
        // below.
        if (!ScanlineFlood(lease, x, y, bounds, PoppedVisited::Walk, CoordStack::Limit, open, write))
            throw CoordStackOverflowException();
    }
    catch (const std::bad_alloc &)
    {
        return -1;
    }
    catch (const CoordStackOverflowException &overflow)
    {
        std::cerr << overflow.what() << std::endl;
        return -1;
    }
    return result;
}

// Where a pixel holds both, the energy particle is reported, whereas FloodProperty looks at pmap
// first.
PointSample Simulation::SampleAt(int x, int y) const
{
    PointSample sample;
    sample.positionX = x;
    sample.positionY = y;
    // Outside the area no map or grid may be indexed, so only the position and the particle count
    // are filled in.
    if (!InArea(x, y))
    {
        sample.inArea = false;
        sample.liveParticleCount = liveParticleCount;
        return sample;
    }
    const int entry = photons[y][x] ? photons[y][x] : pmap[y][x];
    if (entry)
    {
        sample.particle = parts[ID(entry)];
        sample.particleIndex = ID(entry);
    }
    const int cx = x / CELL;
    const int cy = y / CELL;
    sample.airPressure = pressure[cy][cx];
    sample.airTemperature = ambientHeat[cy][cx];
    sample.airVelocityX = velocityX[cy][cx];
    sample.airVelocityY = velocityY[cy][cx];
    sample.wallType = wallMap[cy][cx];
    // The gravity grids are flat, unlike the air grids: cell column 2 of row 3 is at 3 * 400 + 2 =
    // 1202. With gravity off, these fields keep their initial values.
    if (newtonianGravity && newtonianGravity->enabled)
    {
        sample.gravityMagnitude = gravityMagnitude[cy * XCELLS + cx];
        sample.gravityX = gravityX[cy * XCELLS + cx];
        sample.gravityY = gravityY[cy * XCELLS + cx];
    }
    sample.liveParticleCount = liveParticleCount;
    return sample;
}

// An unknown mode falls back to 0. The border cells are overwritten in each mode, so leaving mode
// 1 removes its wall, along with whatever else was drawn there.
void Simulation::ApplyEdgeMode(int mode)
{
    edgeMode = mode == 0 || mode == 1 || mode == 2 ? mode : 0;
    const unsigned char border = edgeMode == 1 ? WL_WALL : 0;
    for (int cx = 0; cx < XCELLS; cx++)
        wallMap[0][cx] = wallMap[YCELLS - 1][cx] = border;
    for (int cy = 1; cy < YCELLS - 1; cy++)
        wallMap[cy][0] = wallMap[cy][XCELLS - 1] = border;
}
