/*
 * Describes a solid explosive purely through property values, setting no update or graphics
 * function of its own.
 */
#include "simulation/elements/Element_PLEX.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PLEX::Element_PLEX()
{
    Identifier = "DEFAULT_PT_PLEX";
    Name = "C-4";
    Colour = 0xD080E0;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Flammable = 1000;
    Explosive = 2;
    Meltable = 50;
    Hardness = 1;
    PhotonReflectWavelengths = 0x1F00003E;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 88;

    Description = "Solid pressure sensitive explosive.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE;

    // Heat alone also sets it off: past 673 it turns into FIRE.
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
