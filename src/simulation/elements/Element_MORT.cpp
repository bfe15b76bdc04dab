/*
 * Sets up a gas that leaves a smoke trail: each update tries to create smoke one pixel above the
 * particle.
 */
#include "simulation/elements/Element_MORT.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_MORT::Element_MORT()
{
    Identifier = "DEFAULT_PT_MORT";
    Name = "MORT";
    Colour = 0xE0E0E0;
    MenuVisible = 1;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Collision = -0.99f;
    Diffusion = 0.01f;
    HotAir = 0.002f;

    Hardness = 0;
    Weight = -1;
    Temperature = 299.15f;
    HeatConduct = 60;

    Description = "Steam Train.";
    Properties = TYPE_GAS;

    Element::Update = &Element_MORT::Update;
}

int Element_MORT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    // The result is ignored, so a pixel that cannot take smoke simply gets none this frame.
    sim->CreatePart(-1, x, y - 1, PT_SMKE, -1);
    return 0;
}
