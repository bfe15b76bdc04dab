#include "simulation/elements/Element_FOG.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_FOG::Element_FOG()
{
    Identifier = "DEFAULT_PT_FOG";
    Name = "FOG";
    Colour = 0xAAAAAA;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 0.8f;
    AirLoss = 0.4f;
    Loss = 0.7f;
    Collision = -0.1f;
    Diffusion = 0.99f;

    Weight = 1;
    Temperature = 243.15f;
    HeatConduct = 100;

    Description = "Fog, created when an electric current is passed through RIME.";
    Properties = TYPE_GAS | PROP_LIFE_DEC;

    HighTemperature = 373.15f;
    HighTemperatureTransition = PT_WTRV;
}
