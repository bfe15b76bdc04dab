/*
 * Implements a cord that waits unlit with tmp 0, is lit by a burning neighbour, and then spends
 * its life throwing embers and fire. Lighting and burning happen in separate updates, and the
 * falling life is also what passes the flame along, because Lights looks for a neighbouring
 * segment whose life is 1.
 */
#include "simulation/elements/Element_IGNT.h"

#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_IGNT::Element_IGNT()
{
    Identifier = "DEFAULT_PT_IGNT";
    Name = "IGNC";
    Colour = 0xC0B050;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 88;

    Description = "Ignition cord. Burns slowly with fire and sparks.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_KILL | PROP_SPARKSETTLE;

    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Update = &Element_IGNT::Update;
}

namespace
{
// Takes a particle map entry, not a particle index, and unpacks the type and index itself.
bool Lights(const Particle *parts, int r)
{
    const int t = TYP(r);
    if (t == PT_FIRE || t == PT_PLSM || t == PT_SPRK || t == PT_LIGH)
        return true;
    // A segment in its last burning frame lights the next.
    return t == PT_IGNT && parts[ID(r)].life == 1;
}
} // namespace

int Element_IGNT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (!self.tmp)
    {
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                if ((rx || ry) && Lights(parts, pmap[y + ry][x + rx]))
                {
                    // One source is enough; burning starts at the next update.
                    self.tmp = 1;
                    return 0;
                }
        return 0;
    }
    // A lit segment with no life left throws nothing and does not count below 0.
    if (self.life > 0)
    {
        // A random neighbouring pixel, the y offset drawn first.
        if (RandomInt() % 3)
        {
            const int dy = RandomInt() % 3;
            const int dx = RandomInt() % 3;
            // Offsets of 0 to 2 less 1 give -1 to 1, so the cord's own pixel can be drawn too. A
            // negative result means no ember was made, and there is nothing to set up.
            const int e = sim->CreatePart(-1, x - 1 + dx, y - 1 + dy, PT_EMBR);
            if (e >= 0)
            {
                Particle &ember = parts[e];
                ember.tmp = 0;
                ember.life = 30;
                // Each speed component is a whole number from -10 to 9.
                ember.vx = float(RandomInt() % 20 - 10);
                ember.vy = float(RandomInt() % 20 - 10);
                // A cord at 295.15 throws embers at 422.
                ember.temp = Clamp(self.temp + 126.85f, MIN_TEMP, MAX_TEMP);
            }
        }
        else
        {
            const int dy = RandomInt() % 3;
            const int dx = RandomInt() % 3;
            sim->CreatePart(-1, x - 1 + dx, y - 1 + dy, PT_FIRE);
        }
        self.life--;
    }
    return 0;
}
