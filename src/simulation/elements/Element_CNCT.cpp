/*
 * Concrete: a falling powder described by constants alone, with no callbacks set here. The one
 * transition given is to lava at 1123 K, lower than the 1256 K of clay dust.
 */
#include "simulation/elements/Element_CNCT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_CNCT::Element_CNCT()
{
    Identifier = "DEFAULT_PT_CNCT";
    Name = "CNCT";
    Colour = 0xC0C0C0;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;

    Falldown = 1;
    Meltable = 2;
    Hardness = 2;
    Weight = 55;
    Temperature = 295.15f;
    HeatConduct = 100;

    Description = "Concrete, stronger than stone.";
    Properties = TYPE_PART | PROP_HOT_GLOW;

    HighTemperature = 1123.0f;
    HighTemperatureTransition = PT_LAVA;
}
