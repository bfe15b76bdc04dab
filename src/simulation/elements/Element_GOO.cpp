#include "simulation/elements/Element_GOO.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_GOO::Element_GOO()
{
    Identifier = "DEFAULT_PT_GOO";
    Name = "GOO";
    Colour = 0x804000;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.97f;
    Loss = 0.5f;

    Hardness = 12;
    PhotonReflectWavelengths = 0x3FFAAA00;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 75;

    Description = "Deforms and disappears under pressure.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
}
