/*
 * Sets up a gas whose temperature drives the air pressure around it. Update first nudges nearby
 * air cells towards a level taken from the temperature, then lets the gas react with water and
 * oxygen in the eight neighbouring pixels.
 */
#include "simulation/elements/Element_BOYL.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_BOYL::Element_BOYL()
{
    Identifier = "DEFAULT_PT_BOYL";
    Name = "BOYL";
    Colour = 0x0A3200;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 0.18f;

    Hardness = 1;
    Weight = 1;
    Temperature = 297.15f;
    HeatConduct = 42;

    Description = "Boyle, variable pressure gas. Expands when heated.";
    Properties = TYPE_GAS;

    Element::Update = &Element_BOYL::Update;
}

int Element_BOYL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const int cx = x / CELL, cy = y / CELL;
    // At its starting temperature of 297.15 the level is about 2.97. A cell at pressure 0 then
    // gains about 0.003 per update, so the effect builds up slowly.
    const float level = 0.01f * parts[i].temp;
    // Its own column only rises toward the level; the side cells move either way.
    for (const int dy : {0, 1, -1})
    {
        float &q = sim->pressure[cy + dy][cx];
        if (level > q)
            q += (level - q) * 0.001f;
    }
    // Cell offsets as (x, y): left and right, plus two opposite corners. The other two corners are
    // not touched.
    const int sides[4][2] = {{1, 0}, {1, 1}, {-1, 0}, {-1, -1}};
    for (const auto &side : sides)
    {
        float &q = sim->pressure[cy + side[1]][cx + side[0]];
        q += (level - q) * 0.001f;
    }
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if ((!rx && !ry) || !r)
                continue;
            if (TYP(r) == PT_WATR)
            {
                // Water turns to fog one time in thirty, and the gas is not used up.
                if (RandomInt() % 30 == 0)
                    sim->ChangePartType(ID(r), x + rx, y + ry, PT_FOG);
            }
            else if (TYP(r) == PT_O2 && RandomInt() % 9 == 0)
            {
                // One time in nine the oxygen is consumed, the gas itself becomes water, and the
                // air cell jumps by 4.
                sim->KillPart(ID(r));
                sim->ChangePartType(i, x, y, PT_WATR);
                sim->pressure[cy][cx] += 4.0f;
            }
        }
    return 0;
}
