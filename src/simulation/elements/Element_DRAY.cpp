/*
 * Copies a line of particles further along its own direction when a spark arrives on the opposite
 * side. Update checks the eight neighbours for a spark of life 3 and calls Duplicate for each
 * direction that fires. Duplicate chooses between the ordinary and the energy map, asks LineLength
 * how far the source reaches, and clones it pixel by pixel. The settings live in the particle: tmp
 * fixes the length, ctype names a terminator when tmp is 0, and tmp2 is the gap before the copy.
 */
#include "simulation/elements/Element_DRAY.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_DRAY::Element_DRAY()
{
    Identifier = "DEFAULT_PT_DRAY";
    Name = "DRAY";
    Colour = 0xFFAA22;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Duplicator ray. Replicates a line of particles in front of it.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    Graphics = nullptr;

    Element::Update = &Element_DRAY::Update;
}

namespace
{
// The length of the line from (x, y) along (a, b) that DRAY i copies, in the map it
// reads.
int LineLength(const Simulation *sim, const Particle &self, int x, int y, int a, int b,
               const int (*map)[XRES])
{
    // The low byte is the terminator's type and the bits above it hold the variety for PT_LIFE,
    // hence the shift by 8 further down.
    const int terminator = self.ctype & 0xFF;
    const bool energyTerminator = terminator && (sim->elements[terminator].Properties & TYPE_ENERGY);
    // An energy terminator is looked up among the photons even when the line being copied is
    // ordinary matter.
    const int(*terminatorMap)[XRES] = energyTerminator ? sim->photons : map;
    int length = 0;
    for (int px = x, py = y; InArea(px, py); px += a, py += b)
    {
        // A fixed length overrides the ctype. With neither set, the line ends at the first empty
        // pixel, so an empty first pixel gives 0 and nothing is copied.
        if (self.tmp > 0)
        {
            if (length == self.tmp)
                break;
        }
        else if (!self.ctype)
        {
            if (!map[py][px])
                break;
        }
        else
        {
            const int r = terminatorMap[py][px];
            if (terminator == PT_LIFE)
            {
                if (TYP(r) == PT_LIFE && sim->parts[ID(r)].ctype == self.ctype >> 8)
                    break;
            }
            else if (r && TYP(r) == terminator)
                break;
        }
        // Counted only after the end tests, so the terminator is not part of the line. If none is
        // found, the line runs to the edge of the area.
        length++;
    }
    return length;
}

// Copies the line of DRAY i starting at (x, y) along (a, b).
void Duplicate(Simulation *sim, int i, int x, int y, int a, int b, int ct)
{
    const Particle &self = sim->parts[i];
    // Energy mode: the first occupied pixel on the way holds only an energy particle.
    const int(*map)[XRES] = sim->pmap;
    for (int px = x, py = y; InArea(px, py); px += a, py += b)
        if (sim->pmap[py][px] || sim->photons[py][px])
        {
            if (!sim->pmap[py][px])
                map = sim->photons;
            break;
        }
    const int length = LineLength(sim, self, x, y, a, b, map);
    // Computed in 64 bits because tmp2 may be huge. With x = 10, a = 1, length 4 and tmp2 = 2, the
    // sources are 10 to 13 and the copies 16 to 19.
    const long long gap = (long long)length + self.tmp2;
    const long long cx = x + a * gap;
    const long long cy = y + b * gap;
    if (length <= 0 || cx < 0 || cx >= XRES || cy < 0 || cy >= YRES)
        return;
    for (int k = 0; k < length; k++)
    {
        const int sx = x + a * k;
        const int sy = y + b * k;
        const int dx = int(cx) + a * k;
        const int dy = int(cy) + b * k;
        if (!InArea(dx, dy))
            break;
        // A PSCN spark clears the target first, even where the source pixel is empty, so gaps in
        // the line are reproduced too.
        if (ct == PT_PSCN && map[dy][dx])
            sim->KillPart(ID(map[dy][dx]));
        const int source = map[sy][sx];
        if (!source)
            continue;
        int n;
        // A spark is made as metal first and then changed; the record copy below brings over the
        // source's own ctype and life.
        if (TYP(source) == PT_SPRK)
        {
            n = sim->CreatePart(-1, dx, dy, PT_METL);
            // With sparks disabled the new metal is removed again and its slot is free.
            if (n >= 0 && !Becomes(sim, n, dx, dy, PT_SPRK))
                continue;
        }
        else
            n = sim->CreatePart(-1, dx, dy, TYP(source));
        if (n < 0)
            continue;
        Particle &copy = sim->parts[n];
        const int ownTmp = copy.tmp;
        // This overwrites the position as well, so x and y must be set again afterwards.
        copy = sim->parts[ID(source)];
        // A fighter keeps the record its creation gave it: two fighters never share one.
        if (copy.type == PT_FIGH)
            copy.tmp = ownTmp;
        copy.x = float(dx);
        copy.y = float(dy);
    }
}
} // namespace

int Element_DRAY::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.tmp2 < 0)
        self.tmp2 = 0;
    if (self.tmp < 0)
        self.tmp = 0;
    // A non-zero life holds the ray back until PROP_LIFE_DEC has counted it down.
    if (self.life)
        return 0;
    for (int a = 1; a >= -1; a--)
        for (int b = 1; b >= -1; b--)
        {
            if (!a && !b)
                continue;
            // The spark is read at (x - a, y - b) while the line starts at (x + a, y + b), so the
            // ray fires away from its spark.
            const int r = pmap[y - b][x - a];
            if (TYP(r) != PT_SPRK || parts[ID(r)].life != 3)
                continue;
            const int ct = parts[ID(r)].ctype;
            // Insulated wire fires only straight.
            if (ct == PT_INWR && a && b)
                continue;
            Duplicate(sim, i, x + a, y + b, a, b, ct);
        }
    return 0;
}
