/*
 * Makes an energy particle that carries a signed strength in tmp and writes it as mass into the
 * gravity cell it is passing through. Its life runs down through the property flags, and its glow
 * is the same for every graviton.
 */
#include "simulation/elements/Element_GRVT.h"

#include "simulation/MenuSection.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_GRVT::Element_GRVT()
{
    Identifier = "DEFAULT_PT_GRVT";
    Name = "GRVT";
    Colour = 0x00EE76;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Collision = -0.99f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Hardness = 1;
    Weight = -1;
    Temperature = 295.15f;
    HeatConduct = 61;

    Description = "Gravitons. Create Newtonian Gravity.";
    Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;

    Element::Update = &Element_GRVT::Update;
    Element::Graphics = &Element_GRVT::Graphics;
}

int Element_GRVT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &graviton = parts[i];
    float mass;
    // Strength is limited to -100..100 and stored back, so out-of-range values do not persist. The
    // limits meet the linear case: 50 gives 10, 99 gives 19.8 and 100 gives 20.
    if (graviton.tmp > 99)
    {
        graviton.tmp = 100;
        mass = 20.0f;
    }
    else if (graviton.tmp < -99)
    {
        graviton.tmp = -100;
        mass = -20.0f;
    }
    else
        mass = 0.2f * float(graviton.tmp);
    // Assigned, not added: the cell carries the last graviton's strength.
    sim->newtonianGravity->massMap[(y / CELL) * XCELLS + x / CELL] = mass;
    return 0;
}

int Element_GRVT::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *fireA = 5;
    *fireR = 0;
    *fireG = 250;
    *fireB = 170;
    *pixelMode |= FIRE_BLEND;
    // Nothing above depends on the particle, so unlike the per-particle Graphics methods that
    // return 0, this one returns 1.
    return 1;
}
