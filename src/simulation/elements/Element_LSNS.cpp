#include "simulation/elements/Element_LSNS.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_LSNS::Element_LSNS()
{
    Identifier = "DEFAULT_PT_LSNS";
    Name = "LSNS";
    Colour = 0x336699;
    MenuVisible = 1;
    MenuSection = SC_SENSOR;
    Enabled = 1;

    AirLoss = 0.96f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 277.15f;
    HeatConduct = 0;

    Description = "Life sensor, creates a spark when there's a nearby particle with a life higher than its "
                  "temperature.";
    Properties = TYPE_SOLID;
}
