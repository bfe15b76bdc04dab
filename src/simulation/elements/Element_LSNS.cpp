/*
 * Senses nearby particles by their life and sparks conductors in response. Update uses its own
 * life as a one-frame memory: a scan sets it to 1, and the next update clears it and fires through
 * Element_DTEC. The scan covers a square of radius tmp2.
 */
#include "simulation/elements/Element_LSNS.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_DTEC.h"

Element_LSNS::Element_LSNS()
{
    Identifier = "DEFAULT_PT_LSNS";
    Name = "LSNS";
    Colour = 0x336699;
    MenuVisible = 1;
    MenuSection = SC_SENSOR;
    Enabled = 1;

    AirLoss = 0.96f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 277.15f;
    HeatConduct = 0;

    Description = "Life sensor, creates a spark when there's a nearby particle with a life higher than its "
                  "temperature.";
    Properties = TYPE_SOLID;

    Element::Update = &Element_LSNS::Update;
}

int Element_LSNS::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.tmp2 > Element_DTEC::MaxRadius)
        self.tmp2 = Element_DTEC::MaxRadius;
    // A negative radius sees nothing, as radius 0 does.
    const int radius = std::max(self.tmp2, 0);
    // Firing before the scan creates the one-frame delay; clearing life lets this frame's scan
    // decide afresh.
    if (self.life)
    {
        self.life = 0;
        Element_DTEC::SparkConductors(sim, i, x, y);
    }
    // Kelvin to Celsius: at 283.4 the threshold is about 10.25, so life 11 triggers and 10 does
    // not.
    const double threshold = double(self.temp) - 273.15;
    for (int rx = -radius; rx <= radius; rx++)
        for (int ry = -radius; ry <= radius; ry++)
        {
            const int px = x + rx;
            const int py = y + ry;
            if ((!rx && !ry) || !InArea(px, py))
                continue;
            int r = pmap[py][px];
            // Photons count just where the ordinary map is empty.
            if (!r)
                r = sim->photons[py][px];
            if (r && parts[ID(r)].life > threshold)
                self.life = 1;
        }
    return 0;
}
