#include "simulation/elements/Element_CO2.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_CO2::Element_CO2()
{
    Identifier = "DEFAULT_PT_CO2";
    Name = "CO2";
    Colour = 0x666666;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 2.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 1.0f;

    Falldown = 1;
    Hardness = 0;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 88;

    Description =
        "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";
    Properties = TYPE_GAS;

    LowTemperature = 194.65f;
    LowTemperatureTransition = PT_DRIC;
}
