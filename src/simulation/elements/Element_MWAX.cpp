/*
 * Sets the constants of molten wax, which starts at 323.15, above its hardening point.
 */
#include "simulation/elements/Element_MWAX.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_MWAX::Element_MWAX()
{
    Identifier = "DEFAULT_PT_MWAX";
    Name = "MWAX";
    Colour = 0xE0E0AA;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;
    HotAir = 0.000001f;

    Falldown = 2;
    Flammable = 5;
    Hardness = 2;
    Weight = 25;
    Temperature = 323.15f;
    HeatConduct = 44;

    Description = "Liquid Wax. Hardens into WAX at 45 degrees.";
    Properties = TYPE_LIQUID;

    // 318 K is about 45 degrees Celsius. Below it the liquid becomes WAX, while above 673 it turns
    // to fire.
    LowTemperature = 318.0f;
    LowTemperatureTransition = PT_WAX;
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
