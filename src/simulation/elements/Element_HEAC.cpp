#include "simulation/elements/Element_HEAC.h"

#include <cstdlib>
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

inline bool Insulates(const Simulation *sim, int x, int y)
{
    if (x < 0 || y < 0 || x >= XRES || y >= YRES)
        return false;
    const int entry = sim->pmap[y][x];
    return entry && !PassesHeat(sim, entry);
}
} // namespace

int Element_HEAC::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // The nine sample points: the particle itself and the pixels 4 away on the axes and
    // diagonals. Nothing that the test reads changes before the temperatures are
    // written, so the particles counted in the first walk are the ones the second
    // walk would find.
    int counted[18];
    int count = 0;
    float sum = 0.0f;
    for (int di = -1; di <= 1; di++)
        for (int dj = -1; dj <= 1; dj++)
        {
            const int px = x + 4 * di, py = y + 4 * dj;
            if (px < 0 || py < 0 || px >= XRES || py >= YRES || PathInsulated(sim, x, y, px, py))
                continue;
            for (const int entry : {pmap[py][px], sim->photons[py][px]})
                if (entry && PassesHeat(sim, entry))
                {
                    sum += parts[ID(entry)].temp;
                    counted[count++] = ID(entry);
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
    // Walked in (major, minor) coordinates; swapped back to test each pixel.
    const bool yMajor = std::abs(y2 - y1) > std::abs(x2 - x1);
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
    const int dMinor = std::abs(y2 - y1);
    const int step = y1 < y2 ? 1 : -1;
    const float slope = dMajor ? float(dMinor) / float(dMajor) : 0.0f;
    float error = 0.0f;
    int minor = y1;
    for (int major = x1; major <= x2; major++)
    {
        if (yMajor ? Insulates(sim, minor, major) : Insulates(sim, major, minor))
            return true;
        error += slope;
        if (error >= 0.5f)
        {
            minor += step;
            if (step > 0 ? minor <= y2 : minor >= y2)
            {
                if (yMajor ? Insulates(sim, minor, major) : Insulates(sim, major, minor))
                    return true;
            }
            error -= 1.0f;
        }
    }
    return false;
}
