/*
 * Sets up a conducting solid that turns to LAVA at 1687 K. It has no update code of its own: the
 * constructor points Update at NTCT's function, so a change made there reaches this element too.
 */
#include "simulation/elements/Element_PTCT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_NTCT.h"

Element_PTCT::Element_PTCT()
{
    Identifier = "DEFAULT_PT_PTCT";
    Name = "PTCT";
    Colour = 0x405050;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Semi-conductor. Only conducts electricity when cold. (Less than 100C)";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;

    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;

    // The same semiconductor cooling as NTCT.
    Element::Update = &Element_NTCT::Update;
}
