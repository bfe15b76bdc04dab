/*
 * Explodes a connected body of TNT nearly in one go. The particle's tmp is the stage: 0 waits for
 * heat or a flame, 1 floods stage 2 over the body, 2 is a one-update pause, and anything else
 * explodes. Update advances the stage and leaves the outcome of the blast to Explode.
 */
#include "simulation/elements/Element_BANG.h"

#include <cstddef>

#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_BANG::Element_BANG()
{
    Identifier = "DEFAULT_PT_BANG";
    Name = "TNT";
    Colour = 0xC05050;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 88;

    Description = "TNT, explodes all at once.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE;

    Element::Update = &Element_BANG::Update;
}

namespace
{
bool Ignites(int t)
{
    return t == PT_FIRE || t == PT_SPRK || t == PT_PLSM || t == PT_LIGH;
}

bool NeighbourIgnites(int pmap[YRES][XRES], int x, int y)
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if ((rx || ry) && Ignites(TYP(pmap[y + ry][x + rx])))
                return true;
    return false;
}

// Turns particle i into smoke, fire or an ember, or removes it.
void Explode(Simulation *sim, int i, int x, int y)
{
    Particle &self = sim->parts[i];
    sim->pressure[y / CELL][x / CELL] += 0.5f;
    self.tmp = 0;
    // Taken before CreatePart refills slot i, since the results below are heated relative to the
    // old temperature. From 295.15 this gives 22, so smoke or fire ends up near 2521.
    const float t = self.temp - 273.15f;
    // Smoke and fire each come up one time in six. Of the other two thirds, 14 in 15 vanish and
    // one in 15 becomes an ember, about 4% of the total.
    if (RandomInt() % 3 == 0)
    {
        if (RandomInt() & 1)
        {
            if (sim->CreatePart(i, x, y, PT_SMKE) < 0)
                return;
            self.life = 500 + RandomInt() % 50;
        }
        else if (sim->CreatePart(i, x, y, PT_FIRE) < 0)
            return;
        self.temp = Clamp(t + 2499.0f, MIN_TEMP, MAX_TEMP);
    }
    else if (RandomInt() % 15)
        sim->KillPart(i);
    else
    {
        if (sim->CreatePart(i, x, y, PT_EMBR) < 0)
            return;
        self.tmp = 0;
        self.life = 50;
        self.temp = Clamp(t + 3333.0f, MIN_TEMP, MAX_TEMP);
        // Embers fly off with whole-number speeds from -10 to 9 on each axis.
        self.vx = float(RandomInt() % 20 - 10);
        self.vy = float(RandomInt() % 20 - 10);
    }
}
} // namespace

int Element_BANG::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    switch (self.tmp)
    {
    case 0:
        // Lighting only sets the stage; the flood waits for the next update.
        if (self.temp >= 673.0f || NeighbourIgnites(pmap, x, y))
            self.tmp = 1;
        return 0;
    case 1:
        // The whole connected body spreads from here, so that it explodes at once.
        if (ID(pmap[y][x]) == i)
            sim->FloodProperty(x, y, int(offsetof(Particle, tmp)), 2, PropertyKindInteger);
        self.tmp = 2;
        return 0;
    case 2:
        self.tmp = 3;
        return 0;
    default:
        Explode(sim, i, x, y);
        return 1;
    }
}
