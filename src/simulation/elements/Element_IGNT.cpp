#include "simulation/elements/Element_IGNT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_IGNT::Element_IGNT()
{
    Identifier = "DEFAULT_PT_IGNT";
    Name = "IGNC";
    Colour = 0xC0B050;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 88;

    Description = "Ignition cord. Burns slowly with fire and sparks.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_KILL | PROP_SPARKSETTLE;

    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
