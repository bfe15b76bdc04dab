/*
 * Sets up nitroglycerin as a thin, highly flammable liquid, with its whole behaviour given as
 * settings and no update of its own. Heat alone also sets it off: past 673 K, about 378 K above
 * its spawn temperature, it becomes FIRE.
 */
#include "simulation/elements/Element_NITR.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NITR::Element_NITR()
{
    Identifier = "DEFAULT_PT_NITR";
    Name = "NITR";
    Colour = 0x20E010;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.5f;
    AirDrag = 0.02f;
    AirLoss = 0.92f;
    Loss = 0.97f;
    Gravity = 0.2f;

    Falldown = 2;
    Flammable = 1000;
    Explosive = 2;
    Hardness = 3;
    PhotonReflectWavelengths = 0x7C000;
    Weight = 23;
    Temperature = 295.15f;
    HeatConduct = 50;

    Description = "Nitroglycerin. Pressure sensitive explosive. Mix with CLST to make TNT.";
    Properties = TYPE_LIQUID;

    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_FIRE;
}
