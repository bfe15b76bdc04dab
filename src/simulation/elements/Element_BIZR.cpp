#include "simulation/elements/Element_BIZR.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BIZR::Element_BIZR()
{
    Identifier = "DEFAULT_PT_BIZR";
    Name = "BIZR";
    Colour = 0x00FF77;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 30;
    Temperature = 295.15f;
    HeatConduct = 29;

    Description =
        "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.";
    Properties = TYPE_LIQUID;

    LowTemperature = 100.0f;
    LowTemperatureTransition = PT_BIZRG;
    HighTemperature = 400.0f;
    HighTemperatureTransition = PT_BIZRS;
}
