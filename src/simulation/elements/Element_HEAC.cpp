#include "simulation/elements/Element_HEAC.h"

#include <utility>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_HEAC::Element_HEAC()
{
    Identifier = "DEFAULT_PT_HEAC";
    Name = "HEAC";
    Colour = 0xCB6351;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Rapid heat conductor.";
    Properties = TYPE_SOLID;

    HighTemperature = 1887.15f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_HEAC::Update;
}

namespace
{
// A particle that takes part in heat exchange: its element conducts, and an HSWC only
// while it is on.
inline bool PassesHeat(const Simulation *sim, int entry)
{
    const int t = TYP(entry);
    return sim->elements[t].HeatConduct && (t != PT_HSWC || sim->parts[ID(entry)].life == 10);
}

inline bool Insulates(const Simulation *sim, int entry)
{
    return entry && !PassesHeat(sim, entry);
}

// Visits the pixels of the line from (x1, y1) to (x2, y2), both ends included, until
// visit returns true; whether it did. The walk runs along the major axis (y when its
// difference is the larger) from the smaller end, the minor coordinate starting at
// that end's value and stepping once the error term reaches a half.
constexpr int Distance(int a, int b)
{
    return a < b ? b - a : a - b;
}

template <typename Visit> constexpr bool WalkPath(int x1, int y1, int x2, int y2, Visit visit)
{
    const bool yMajor = Distance(y1, y2) > Distance(x1, x2);
    if (yMajor)
    {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dMajor = x2 - x1;
    const int dMinor = Distance(y1, y2);
    const int step = y1 < y2 ? 1 : -1;
    const float slope = dMajor ? float(dMinor) / float(dMajor) : 0.0f;
    float error = 0.0f;
    int minor = y1;
    for (int major = x1; major <= x2; major++)
    {
        if (yMajor ? visit(minor, major) : visit(major, minor))
            return true;
        error += slope;
        if (error >= 0.5f)
        {
            minor += step;
            if ((step > 0 ? minor <= y2 : minor >= y2) && (yMajor ? visit(minor, major) : visit(major, minor)))
                return true;
            error -= 1.0f;
        }
    }
    return false;
}

// The pixels of the path to each sample point, as offsets in the particle map from
// the particle, without the particle's own pixel (which every path starts with). The
// walk depends only on the ends' differences, so one table, made at compile time,
// serves every particle.
struct SamplePaths
{
    int length[9];
    int offset[9][16];
    int all[9 * 16]; // every path's pixels in one list, for the quick test
    int allLength;
};

constexpr SamplePaths MakePaths()
{
    SamplePaths table{};
    for (int k = 0; k < 9; k++)
    {
        const int di = k / 3 - 1, dj = k % 3 - 1;
        WalkPath(0, 0, 4 * di, 4 * dj,
                 [&](int px, int py)
                 {
                     if ((px || py) && table.length[k] < 16)
                     {
                         table.offset[k][table.length[k]++] = py * XRES + px;
                         table.all[table.allLength++] = py * XRES + px;
                     }
                     return false;
                 });
    }
    return table;
}

constexpr SamplePaths paths = MakePaths();
} // namespace

int Element_HEAC::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // Every path starts at the particle's own pixel: when that passes no heat (a script
    // may set HEAC's HeatConduct to 0), no point is used.
    const int own = pmap[y][x];
    if (Insulates(sim, own))
        return 0;
    // Pixels of the particle's own type pass heat like it (unless it is a switch, whose
    // state is its own), which spares the record lookup inside blocks of it.
    const int passing = TYP(own) == PT_HSWC ? -1 : TYP(own);
    // Inside a block of its own kind no path pixel is foreign and every path passes
    // heat; only a window holding another type needs the test path by path.
    // Near the map's edge (only reached when called from outside the particle loop) the
    // window is not read whole.
    const int *const origin = &pmap[y][x];
    bool foreign = x < 4 || y < 4 || x >= XRES - 4 || y >= YRES - 4;
    for (int n = 0; !foreign && n < paths.allLength; n++)
    {
        const int onPath = origin[paths.all[n]];
        foreign |= onPath != 0 && TYP(onPath) != passing;
    }
    // The nine sample points: the particle itself and the pixels 4 away on the axes and
    // diagonals, in columns from the left. Nothing that the path tests read changes
    // before the temperatures are written, so the particles counted in this walk are
    // the ones the second walk would find. A point with nothing to count needs no test.
    int counted[18];
    int count = 0;
    float sum = 0.0f;
    for (int k = 0; k < 9; k++)
    {
        const int px = x + 4 * (k / 3 - 1), py = y + 4 * (k % 3 - 1);
        if (px < 0 || py < 0 || px >= XRES || py >= YRES)
            continue;
        const int entry = pmap[py][px], photon = sim->photons[py][px];
        if (!entry && !photon)
            continue;
        bool insulated = false;
        for (int n = 0; foreign && n < paths.length[k]; n++)
        {
            const int onPath = origin[paths.offset[k][n]];
            if (TYP(onPath) != passing && Insulates(sim, onPath))
            {
                insulated = true;
                break;
            }
        }
        if (insulated)
            continue;
        for (const int counts : {entry, photon})
            if (counts && PassesHeat(sim, counts))
            {
                sum += parts[ID(counts)].temp;
                counted[count++] = ID(counts);
            }
    }
    if (!count)
        return 0;
    const float mean = sum / float(count);
    for (int k = 0; k < count; k++)
        parts[counted[k]].temp = mean;
    return 0;
}

bool Element_HEAC::PathInsulated(Simulation *sim, int x1, int y1, int x2, int y2)
{
    return WalkPath(x1, y1, x2, y2,
                    [sim](int px, int py)
                    { return px >= 0 && py >= 0 && px < XRES && py < YRES && Insulates(sim, sim->pmap[py][px]); });
}
