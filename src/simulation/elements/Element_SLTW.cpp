#include "simulation/elements/Element_SLTW.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SLTW::Element_SLTW()
{
    Identifier = "DEFAULT_PT_SLTW";
    Name = "SLTW";
    Colour = 0x4050F0;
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
    Weight = 35;
    Temperature = 295.15f;
    HeatConduct = 75;

    Description = "Saltwater, conducts electricity, difficult to freeze.";
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;

    LowTemperature = 252.05f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 383.0f;
    HighTemperatureTransition = ST;
}
