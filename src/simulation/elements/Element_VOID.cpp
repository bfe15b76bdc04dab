/*
 * Fills in the constants of the hole element, a solid with no advection, gravity or diffusion. The
 * constructor sets no update or graphics function.
 */
#include "simulation/elements/Element_VOID.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_VOID::Element_VOID()
{
    Identifier = "DEFAULT_PT_VOID";
    Name = "VOID";
    Colour = 0x790B0B;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    // Slightly negative, the opposite sign to the vent's 0.01 in Element_WHOL.cpp.
    HotAir = -0.0003f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Hole, will drain away any particles.";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    // Below absolute zero, and paired with NT, so cold never changes the type.
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
