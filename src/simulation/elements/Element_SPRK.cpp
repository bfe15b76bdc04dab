#include "simulation/elements/Element_SPRK.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SPRK::Element_SPRK()
{
    Identifier = "DEFAULT_PT_SPRK";
    Name = "SPRK";
    Colour = 0xFFFF80;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = 0.001f;

    Hardness = 1;
    PhotonReflectWavelengths = 0x0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Electricity. The basis of all electronics in SBX, travels along wires and other "
                  "conductive elements.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;
}
