/*
 * Fills in the constants of the vent, a solid that does not move with air or gravity. The
 * constructor sets no update or graphics function.
 */
#include "simulation/elements/Element_WHOL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_WHOL::Element_WHOL()
{
    Identifier = "DEFAULT_PT_WHOL";
    // The displayed name differs from the WHOL used in the identifier and the class.
    Name = "VENT";
    Colour = 0xEFEFEF;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    // Positive, where the hole in Element_VOID.cpp has a small negative value.
    HotAir = 0.01f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 279.15f;
    HeatConduct = 255;

    Description = "Air vent, creates pressure and pushes other particles away.";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
