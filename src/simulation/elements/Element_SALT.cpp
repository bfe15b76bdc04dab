/*
 * Fills in the constants of a falling powder with no update function set here. It melts into LAVA
 * at 1173 K, 800 degrees sooner than SAND, and at weight 75 is lighter than SAND's 90.
 */
#include "simulation/elements/Element_SALT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SALT::Element_SALT()
{
    Identifier = "DEFAULT_PT_SALT";
    Name = "SALT";
    Colour = 0xFFFFFF;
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
    Weight = 75;
    Temperature = 295.15f;
    HeatConduct = 110;

    Description = "Salt, dissolves in water.";
    Properties = TYPE_PART;

    HighTemperature = 1173.0f;
    HighTemperatureTransition = PT_LAVA;
}
