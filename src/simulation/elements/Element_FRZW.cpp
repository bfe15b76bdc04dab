#include "simulation/elements/Element_FRZW.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_FRZW::Element_FRZW()
{
    Identifier = "DEFAULT_PT_FRZW";
    Name = "FRZW";
    Colour = 0x1020C0;
    MenuVisible = 1;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 30;
    Temperature = 120.0f;
    HeatConduct = 29;

    Description = "Freeze water. Hybrid liquid formed when Freeze powder melts.";
    Properties = TYPE_LIQUID | PROP_LIFE_DEC;

    LowTemperature = 53.0f;
    LowTemperatureTransition = PT_ICEI;
}
