#include "simulation/elements/Element_RFRG.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_RFRG::Element_RFRG()
{
    Identifier = "DEFAULT_PT_RFRG";
    Name = "RFRG";
    Colour = 0x72D2D4;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.2f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 1.3f;
    HotAir = 0.0001f;

    Hardness = 20;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 3;

    Description = "Refrigerant. Heats up and liquefies under pressure.";
    Properties = TYPE_GAS | PROP_DEADLY;

    HighPressure = 2.0f;
    HighPressureTransition = PT_RFGL;
}
