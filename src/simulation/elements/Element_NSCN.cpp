/*
 * Sets up N-type silicon, a solid conductor that turns into LAVA past 1687 K. It has no update of
 * its own; a spark whose ctype is PT_NSCN is what switches a powered clone off.
 */
#include "simulation/elements/Element_NSCN.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NSCN::Element_NSCN()
{
    Identifier = "DEFAULT_PT_NSCN";
    Name = "NSCN";
    Colour = 0x505080;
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

    Description = "N-Type Silicon, Will not transfer current to P-Type Silicon.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;

    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;
}
