/*
 * Fog that can turn into RIME beside solids, with life acting as a delay. Update makes one pass
 * over the 3 × 3 block: solids offer a chance to freeze while life is 0, and sparks raise life,
 * which holds freezing off.
 */
#include "simulation/elements/Element_FOG.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_FOG::Element_FOG()
{
    Identifier = "DEFAULT_PT_FOG";
    Name = "FOG";
    Colour = 0xAAAAAA;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 0.8f;
    AirLoss = 0.4f;
    Loss = 0.7f;
    Collision = -0.1f;
    Diffusion = 0.99f;

    Weight = 1;
    Temperature = 243.15f;
    HeatConduct = 100;

    Description = "Fog, created when an electric current is passed through RIME.";
    Properties = TYPE_GAS | PROP_LIFE_DEC;

    HighTemperature = 373.15f;
    HighTemperatureTransition = PT_WTRV;

    Element::Update = &Element_FOG::Update;
}

int Element_FOG::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                        Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if ((!rx && !ry) || !r)
                continue;
            const int rt = TYP(r);
            // The draw stands before the life and clone tests, so each solid neighbour uses up a
            // random number even when freezing is ruled out; reordering would shift the random
            // sequence.
            if ((sim->elements[rt].Properties & TYPE_SOLID) && RandomInt() % 10 == 0 && parts[i].life == 0 &&
                rt != PT_PCLN && rt != PT_CLNE && !Becomes(sim, i, x, y, PT_RIME))
                return 1;
            // Adds 0 to 19 per spark, which can already block freezing at neighbours later in this
            // same pass.
            if (rt == PT_SPRK)
                parts[i].life += RandomInt() % 20;
        }
    return 0;
}
