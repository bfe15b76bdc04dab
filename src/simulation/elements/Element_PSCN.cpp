/*
 * Sets up a solid conductor with no Update of its own; other elements tell its sparks by the ctype
 * PT_PSCN, as a piston does to extend.
 */
#include "simulation/elements/Element_PSCN.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PSCN::Element_PSCN()
{
    Identifier = "DEFAULT_PT_PSCN";
    Name = "PSCN";
    Colour = 0x805050;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 1;
    PhotonReflectWavelengths = 0x0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "P-Type Silicon, Will transfer current to any conductor.";
    // PROP_LIFE_DEC lets life run down without an Update.
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;

    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
}
