/*
 * Defines a powder hidden from the menu. It moves with the same values as DUST but has Flammable
 * 20 against 10, and turns into PT_DUST when heated to 473 K.
 */
#include "simulation/elements/Element_DYST.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DYST::Element_DYST()
{
    Identifier = "DEFAULT_PT_DYST";
    Name = "DYST";
    Colour = 0xBBB0A0;
    MenuVisible = 0;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Gravity = 0.1f;

    Falldown = 1;
    Flammable = 20;
    Weight = 80;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Dead Yeast.";
    Properties = TYPE_PART;

    HighTemperature = 473.0f;
    HighTemperatureTransition = PT_DUST;
}
