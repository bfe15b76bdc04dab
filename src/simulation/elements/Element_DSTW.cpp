#include "simulation/elements/Element_DSTW.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DSTW::Element_DSTW()
{
    Identifier = "DEFAULT_PT_DSTW";
    Name = "DSTW";
    Colour = 0x1020C0;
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
    Temperature = 293.15f;
    HeatConduct = 23;

    Description = "Distilled water, does not conduct electricity.";
    Properties = TYPE_LIQUID | PROP_NEUTPASS;

    LowTemperature = 273.15f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_WTRV;
}
