#include "simulation/elements/Element_FIGH.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_FIGH::Element_FIGH()
{
    Identifier = "DEFAULT_PT_FIGH";
    Name = "FIGH";
    Colour = 0xFFE0A0;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Advection = 0.5f;
    AirLoss = 0.2f;

    Hardness = 0;
    Temperature = 309.75f;
    HeatConduct = 0;

    Description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";
    Properties = PROP_NOCTYPEDRAW;

    HighTemperature = 620.0f;
    HighTemperatureTransition = PT_FIRE;
}
