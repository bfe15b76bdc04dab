#include "simulation/elements/Element_ISOZ.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_ISOZ::Element_ISOZ()
{
    Identifier = "DEFAULT_PT_ISOZ";
    Name = "ISOZ";
    Colour = 0xAA30D0;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 0;
    Weight = 24;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description =
        "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under negative pressure.";
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE;

    LowTemperature = 160.0f;
    LowTemperatureTransition = PT_ISZS;
}
