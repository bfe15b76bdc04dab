#include "simulation/elements/Element_COAL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_COAL::Element_COAL()
{
    Identifier = "DEFAULT_PT_COAL";
    Name = "COAL";
    Colour = 0x222222;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 20;
    PhotonReflectWavelengths = 0x0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 200;

    Description = "Coal, Burns very slowly. Gets red when hot.";
    Properties = TYPE_SOLID;
}
