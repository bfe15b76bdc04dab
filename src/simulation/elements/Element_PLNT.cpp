#include "simulation/elements/Element_PLNT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PLNT::Element_PLNT()
{
    Identifier = "DEFAULT_PT_PLNT";
    Name = "PLNT";
    Colour = 0x0CAC00;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.95f;
    Loss = 0.0f;

    Flammable = 20;
    Hardness = 10;
    PhotonReflectWavelengths = 0x7C000;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 65;

    Description = "Plant, drinks water and grows.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;

    HighTemperature = 573.0f;
    HighTemperatureTransition = PT_FIRE;
}
