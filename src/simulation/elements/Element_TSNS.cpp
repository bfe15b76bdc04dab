/*
 * Turns nearby heat into sparks over two steps. Update first acts on life, the flag left by the
 * step before, and changes idle conductors within two cells into SPRK. It then scans a square
 * reaching tmp2 cells each way for a particle hotter than the sensor and sets life again for the
 * next step. The sensor's own temperature is the threshold.
 */
#include "simulation/elements/Element_TSNS.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_TSNS::Element_TSNS()
{
    Identifier = "DEFAULT_PT_TSNS";
    Name = "TSNS";
    Colour = 0xFD00D5;
    MenuVisible = 1;
    MenuSection = SC_SENSOR;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.96f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    // Update compares others against this particle's own temperature, so it must not drift towards
    // that of its neighbours.
    HeatConduct = 0;

    Description =
        "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
    // PROP_LIFE_DEC is left out because life is a flag here, set and cleared by Update, and not a
    // countdown.
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_TSNS::Update;
}

namespace
{
// Conductors a sensor's spark never reaches.
bool SparkedBySensor(const Simulation *sim, int type)
{
    return (sim->elements[type].Properties & PROP_CONDUCTS) && type != PT_WATR && type != PT_SLTW &&
           type != PT_NTCT && type != PT_PTCT && type != PT_INWR;
}
} // namespace

int Element_TSNS::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // The cap is written back to the particle and bounds the scan to 51 by 51 cells. Zero and
    // negative values pass through and switch the search off below.
    if (self.tmp2 > 25)
        self.tmp2 = 25;
    const int radius = self.tmp2;
    // What the last step found is signalled now.
    if (self.life)
    {
        // Cleared before the search, so the flag stands again only if this step finds something
        // hotter.
        self.life = 0;
        for (int rx = -2; rx <= 2; rx++)
            for (int ry = -2; ry <= 2; ry++)
            {
                const int r = pmap[y + ry][x + rx];
                if (!r || (!rx && !ry))
                    continue;
                Particle &other = parts[ID(r)];
                if (SparkedBySensor(sim, TYP(r)) && !other.life && sim->TypeBetween(i, ID(r), PT_INSL) != PT_INSL)
                {
                    // ctype records which conductor this was, since its type is about to become
                    // SPRK.
                    other.ctype = TYP(r);
                    other.life = 4;
                    sim->ChangePartType(ID(r), x + rx, y + ry, PT_SPRK);
                }
            }
    }
    // Placed after the signalling, so a find still pending is sparked even if the radius has since
    // dropped to zero.
    if (radius <= 0)
        return 0;
    // One find is enough, and the search draws nothing: it stops at the first hotter
    // particle and walks rows so the maps are read in memory order.
    const int top = std::max(y - radius, 0), bottom = std::min(y + radius, YRES - 1);
    // Clipping keeps the scan inside the maps: at x = 3 with radius 25 the columns run from 0 to
    // 28.
    const int left = std::max(x - radius, 0), right = std::min(x + radius, XRES - 1);
    for (int ny = top; ny <= bottom; ny++)
    {
        const int *row = pmap[ny];
        const int *photonRow = sim->photons[ny];
        for (int nx = left; nx <= right; nx++)
        {
            int r = row[nx];
            if (!r)
                r = photonRow[nx];
            if (!r || TYP(r) == PT_METL || TYP(r) == PT_TSNS || (nx == x && ny == y))
                continue;
            if (parts[ID(r)].temp > self.temp)
            {
                self.life = 1;
                return 0;
            }
        }
    }
    return 0;
}
