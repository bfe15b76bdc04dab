#include "simulation/elements/Element_IRON.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_IRON::Element_IRON()
{
    Identifier = "DEFAULT_PT_IRON";
    Name = "IRON";
    Colour = 0x707070;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 50;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Rusts with salt, can be used for electrolysis of WATR.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
}
