/*
 * Sets up a powder that rises and lets cold flame spread through it. Advection, AirDrag and
 * Gravity are negative, so it moves against both airflow and gravity. Update looks for CFLM among
 * the eight neighbours and turns the particle into CFLM as well.
 */
#include "simulation/elements/Element_ANAR.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_ANAR::Element_ANAR()
{
    Identifier = "DEFAULT_PT_ANAR";
    Name = "ANAR";
    Colour = 0xFFFFEE;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = -0.7f;
    AirDrag = -0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Collision = 0.1f;
    Gravity = -0.1f;

    Falldown = 1;
    Weight = 85;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Anti-air. Very light dust, which behaves opposite gravity.";
    Properties = TYPE_PART;

    Element::Update = &Element_ANAR::Update;
}

int Element_ANAR::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            // Each touching flame gets a one in four chance per update, and the particle's own
            // pixel is skipped.
            if (TYP(r) != PT_CFLM || (!rx && !ry) || (RandomInt() & 3))
                continue;
            if (!Becomes(sim, i, x, y, PT_CFLM))
                return 1;
            // Life lands between 50 and 199. The scan goes on after the change, so a second flame
            // can draw a new life and lower the pressure again.
            self.life = 50 + RandomInt() % 150;
            self.temp = 0.0f;
            parts[ID(r)].temp = 0.0f;
            sim->pressure[y / CELL][x / CELL] -= 0.5f;
        }
    return 0;
}
