#include "simulation/elements/Element_DEUT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DEUT::Element_DEUT()
{
    Identifier = "DEFAULT_PT_DEUT";
    Name = "DEUT";
    Colour = 0x00153F;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 31;
    Temperature = 293.15f;
    HeatConduct = 251;

    Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
}
