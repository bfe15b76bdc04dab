/*
 * A solid fuse with two countdowns, life for burning and tmp for crumbling, each resting above 40
 * and running below it. Update handles a spent life first, so plasma wins over FSEP when both have
 * run out. Burning does not return early, so a lit fuse can still crumble.
 */
#include "simulation/elements/Element_FUSE.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_FUSE::Element_FUSE()
{
    Identifier = "DEFAULT_PT_FUSE";
    Name = "FUSE";
    Colour = 0x0A5706;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 20;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 200;

    Description = "Burns slowly. Ignites at somewhat high temperatures or with electricity.";
    Properties = TYPE_SOLID;

    Element::Update = &Element_FUSE::Update;
}

void Element_FUSE::ThrowPlasma(Simulation *sim, int x, int y)
{
    // Each offset ends up from -1 to 1, and both may be 0, which names the centre pixel itself.
    const int dy = RandomInt() % 3;
    const int dx = RandomInt() % 3;
    const int p = sim->CreatePart(-1, x - 1 + dx, y - 1 + dy, PT_PLSM);
    if (p >= 0)
        sim->parts[p].life = 50;
}

int Element_FUSE::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.life <= 0)
    {
        if (sim->CreatePart(i, x, y, PT_PLSM) >= 0)
            self.life = 50;
        return 1;
    }
    if (self.life < 40)
    {
        self.life--;
        if (RandomInt() % 100 == 0)
            ThrowPlasma(sim, x, y);
    }
    // Crumbling: pressure starts a countdown that runs on by itself.
    if (sim->pressure[y / CELL][x / CELL] > 2.7f && self.tmp > 40)
        self.tmp = 39;
    else if (self.tmp < 1)
    {
        // Reached once the count started at 39 has run down to 0. Lasting pressure does not
        // restart it, since only a tmp above 40 is reset.
        sim->CreatePart(i, x, y, PT_FSEP);
        return 1;
    }
    else if (self.tmp < 40)
        self.tmp--;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if ((!rx && !ry) || !r)
                continue;
            // A spark lights the fuse without a draw; heat needs 1 in 20 per occupied neighbour.
            // The test for life above 40 stops sparks from resetting a burning fuse to 39 for
            // ever.
            if ((TYP(r) == PT_SPRK || (self.temp >= 973.15f && RandomInt() % 20 == 0)) && self.life > 40)
                self.life = 39;
        }
    return 0;
}
