/*
 * A powder fuse driven by life: above 40 it waits to be lit, from 39 down it burns, and below 1 it
 * becomes plasma. Lighting it means setting life to 39, after which each step takes one off and
 * may throw plasma through the helper it shares with FUSE.
 */
#include "simulation/elements/Element_FSEP.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FUSE.h"

Element_FSEP::Element_FSEP()
{
    Identifier = "DEFAULT_PT_FSEP";
    Name = "FSEP";
    Colour = 0x63AD5F;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Gravity = 0.1f;

    Falldown = 1;
    Weight = 70;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Fuse Powder. Burns slowly like FUSE.";
    Properties = TYPE_PART;

    Element::Update = &Element_FSEP::Update;
}

int Element_FSEP::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.life < 1)
    {
        // The plasma takes over slot i, so self now refers to it. On failure life stays below 1
        // and the next step tries again.
        if (sim->CreatePart(i, x, y, PT_PLSM) >= 0)
            self.life = 50;
        return 1;
    }
    if (self.life > 39)
    {
        for (int rx = -2; rx <= 2; rx++)
            for (int ry = -2; ry <= 2; ry++)
            {
                const int r = pmap[y + ry][x + rx];
                if ((!rx && !ry) || !r)
                    continue;
                // Heat is tested per occupied neighbour, so hot powder with nothing around it does
                // not light.
                if ((TYP(r) == PT_SPRK || self.temp >= 673.15f) && self.life > 40 && RandomInt() % 15 == 0)
                    self.life = 39;
            }
        return 0;
    }
    self.life--;
    if (RandomInt() % 10 == 0)
        Element_FUSE::ThrowPlasma(sim, x, y);
    return 0;
}
