/*
 * Senses in one frame and sparks in the next. Update first spends the life flag left by the
 * previous call through SparkConductors, then scans the square around it and raises the flag again
 * if its ctype is present. The same scan remembers the colour of light it meets, which
 * ColourFilters passes on to adjoining FILT.
 */
#include "simulation/elements/Element_DTEC.h"

#include <algorithm>

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_DTEC::Element_DTEC()
{
    Identifier = "DEFAULT_PT_DTEC";
    Name = "DTEC";
    Colour = 0xFD9D18;
    MenuVisible = 1;
    MenuSection = SC_SENSOR;
    Enabled = 1;

    AirLoss = 0.96f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Detector, creates a spark when something with its ctype is nearby.";
    Properties = TYPE_SOLID;

    Element::Update = &Element_DTEC::Update;
}

namespace
{
// Sets the ctype of every FILT in the lines running outward from the detector's eight
// neighbours, each line up to its first pixel that is not FILT.
void ColourFilters(Simulation *sim, int x, int y, int wavelengths)
{
    for (int a = -1; a <= 1; a++)
        for (int b = -1; b <= 1; b++)
        {
            if (!a && !b)
                continue;
            for (int px = x + a, py = y + b; InArea(px, py); px += a, py += b)
            {
                const int r = sim->pmap[py][px];
                if (TYP(r) != PT_FILT)
                    break;
                sim->parts[ID(r)].ctype = wavelengths;
            }
        }
}
} // namespace

int Element_DTEC::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // An oversized radius is corrected in the particle itself, while a negative one is only
    // treated as 0 and stays stored.
    if (self.tmp2 > MaxRadius)
        self.tmp2 = MaxRadius;
    // A negative radius sees nothing, as radius 0 does.
    const int radius = std::max(self.tmp2, 0);
    if (self.life)
    {
        // Cleared before the scan, so a target that stays in range sets it again and the sensor
        // fires on each call. Nothing else counts it down: the element lacks PROP_LIFE_DEC.
        self.life = 0;
        SparkConductors(sim, i, x, y);
    }
    int wavelengths = 0;
    bool sawLight = false;
    // The region is a square, not a disc: radius 2 covers 24 pixels besides the centre.
    for (int rx = -radius; rx <= radius; rx++)
        for (int ry = -radius; ry <= radius; ry++)
        {
            const int px = x + rx;
            const int py = y + ry;
            if ((!rx && !ry) || !InArea(px, py))
                continue;
            int r = pmap[py][px];
            // Energy particles are seen only on pixels without ordinary matter, so a photon inside
            // a solid goes unnoticed.
            if (!r)
                r = sim->photons[py][px];
            // An empty pixel is never a detection, whatever the ctype.
            if (!r)
                continue;
            const int rt = TYP(r);
            const Particle &q = parts[ID(r)];
            if (rt == self.ctype)
            {
                // For PT_LIFE a non-zero tmp narrows the match to one variety; 0 accepts them all.
                if (rt == PT_LIFE && self.tmp && self.tmp != q.ctype)
                    continue;
                self.life = 1;
            }
            if (rt == PT_PHOT || (rt == PT_BRAY && q.tmp != 2))
            {
                // Later finds replace earlier ones, so the light furthest right, and lowest within
                // that column, sets the colour.
                wavelengths = q.ctype;
                sawLight = true;
            }
        }
    // A separate flag is needed because light with a ctype of 0 still counts as seen.
    if (sawLight)
        ColourFilters(sim, x, y, wavelengths);
    return 0;
}

void Element_DTEC::SparkConductors(Simulation *sim, int i, int x, int y)
{
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            // There is no bounds test here, so the sensor must be at least two pixels from the
            // edge of the map.
            const int r = sim->pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int rt = TYP(r);
            Particle &q = sim->parts[ID(r)];
            if (sim->TypeBetween(i, ID(r), PT_INSL) == PT_INSL ||
                !(sim->elements[rt].Properties & PROP_CONDUCTS))
                continue;
            if (rt == PT_SLTW || rt == PT_WATR || rt == PT_PTCT || rt == PT_NTCT || rt == PT_INWR ||
                q.life != 0)
                continue;
            // The type first: an idle electrode that stops being one leaves the idle count.
            if (!Becomes(sim, ID(r), x + rx, y + ry, PT_SPRK))
                continue;
            // The spark keeps its conductor in ctype; rt was read before the change, since the
            // particle's own type is now PT_SPRK.
            q.ctype = rt;
            q.life = 4;
        }
}
