/*
 * Finds the nearest electrode at life 0 for a given particle and sets up the ETRD element. A
 * search made while etrdCountValid is false reads every particle and stores the idle count in the
 * simulation. Later searches use that count to give up early, or try the pixel map around the
 * particle before scanning again. This relies on etrdLife0Count staying in step with electrodes
 * whose life changes while the flag is set.
 */
#include "simulation/elements/Element_ETRD.h"

#include <cstdlib>

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

constinit const std::array<ElectrodeOffset, Element_ETRD::OffsetCount> Element_ETRD::DistanceOffsets =
    Element_ETRD::BuildOffsetTable();

Element_ETRD::Element_ETRD()
{
    Identifier = "DEFAULT_PT_ETRD";
    Name = "ETRD";
    Colour = 0x404040;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
}

namespace
{
// Starting value of best in both searches; an electrode this far away or farther is not accepted.
constexpr int NoElectrodeDistance = 2500;

// The first idle electrode other than i strictly nearest to it, over every particle;
// counts the idle electrodes into *count when given.
int ScanElectrodes(const Simulation *sim, int i, int *count)
{
    const Particle &spark = sim->parts[i];
    long long best = NoElectrodeDistance;
    int found = -1;
    int idle = 0;
    for (int n = 0; n <= sim->highestLiveIndex; n++)
    {
        const Particle &p = sim->parts[n];
        if (p.type != PT_ETRD || p.life != 0)
            continue;
        // Counted before i is skipped, so an idle i is part of the total: a count of 1 can still
        // mean there is no other electrode.
        idle++;
        if (n == i)
            continue;
        // Positions may come from saves or scripts: converted so that any float is defined.
        const long long distance = std::llabs(TruncateToInt(p.x - float(TruncateToInt(spark.x)))) +
                                   std::llabs(TruncateToInt(p.y - float(TruncateToInt(spark.y))));
        // Strict, so of two equally near electrodes the lower index wins.
        if (distance < best)
        {
            best = distance;
            found = n;
        }
    }
    if (count)
        *count = idle;
    return found;
}
} // namespace

int Element_ETRD::NearestElectrode(Simulation *sim, int i)
{
    if (sim->elementCount[PT_ETRD] == 0)
        return -1;
    if (!sim->etrdCountValid)
    {
        const int found = ScanElectrodes(sim, i, &sim->etrdLife0Count);
        sim->etrdCountValid = true;
        return found;
    }
    if (sim->etrdLife0Count <= 0)
        return -1;
    const int sx = TruncateToInt(sim->parts[i].x);
    const int sy = TruncateToInt(sim->parts[i].y);
    // The walk costs up to 313 pixel lookups, so it is used only when the scan would read more
    // particles than that.
    if (int(DistanceOffsets.size()) < sim->highestLiveIndex && InArea(sx, sy))
    {
        int best = NoElectrodeDistance;
        int found = -1;
        for (const ElectrodeOffset &offset : DistanceOffsets)
        {
            // Once an electrode is found at distance 3, say, the first offset at 4 ends the walk.
            // The remaining offsets at 3 are turned down below, so table order settles ties.
            if (offset.distance > best)
                break;
            const int px = sx + offset.dx;
            const int py = sy + offset.dy;
            if (!InArea(px, py))
                continue;
            const int r = sim->pmap[py][px];
            if (TYP(r) != PT_ETRD || ID(r) == i || sim->parts[ID(r)].life != 0 || offset.distance >= best)
                continue;
            best = offset.distance;
            found = ID(r);
        }
        if (found >= 0)
            return found;
    }
    // Reached when the walk found nothing idle within 12 or was not used; the count is already
    // held, so none is asked for.
    return ScanElectrodes(sim, i, nullptr);
}
