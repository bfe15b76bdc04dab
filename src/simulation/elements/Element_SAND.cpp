/*
 * Fills in the constants of a falling powder with no update function set here. It shares SALT's
 * motion values but is heavier, conducts heat better and turns to LAVA only at 1973 K.
 */
#include "simulation/elements/Element_SAND.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SAND::Element_SAND()
{
    Identifier = "DEFAULT_PT_SAND";
    Name = "SAND";
    Colour = 0xFFD090;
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
    Meltable = 5;
    Hardness = 1;
    Weight = 90;
    Temperature = 295.15f;
    HeatConduct = 150;

    Description = "Sand, Heavy particles. Melts into glass.";
    Properties = TYPE_PART;

    HighTemperature = 1973.0f;
    HighTemperatureTransition = PT_LAVA;
}
