/*
 * Sets up a heavy radioactive powder that turns into neutrons at random, the more readily the
 * higher the air pressure in its cell.
 */
#include "simulation/elements/Element_PLUT.h"

#include "simulation/Simulation.h"
#include "simulation/Random.h"
#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PLUT::Element_PLUT()
{
    Identifier = "DEFAULT_PT_PLUT";
    Name = "PLUT";
    Colour = 0x407020;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Gravity = 0.4f;

    Falldown = 1;
    Hardness = 0;
    PhotonReflectWavelengths = 0x1FCE00;
    Weight = 90;
    Temperature = 299.15f;
    HeatConduct = 251;

    Description = "Plutonium. Heavy, fissile particles. Generates neutrons under pressure.";
    Properties = TYPE_PART | PROP_NEUTPASS | PROP_RADIOACTIVE;
    Element::Update = &Element_PLUT::Update;

}

int Element_PLUT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // At pressure 10 the second draw passes for 50 of 1000 values, so the chance is 1 in 2000 per
    // update. Below 0.2 the product truncates to 0 and nothing happens.
    if (RandomInt() % 100 == 0 && RandomInt() % 1000 < TruncateToInt(5.0f * sim->pressure[y / CELL][x / CELL]))
        sim->CreatePart(i, x, y, PT_NEUT);
    return 0;
}
