/*
 * Fills in the constants of a conducting, explosive solid with no update function set here. It
 * turns into LRBD at 312 K, less than 17 degrees above its starting temperature, so a little heat
 * is enough to melt it.
 */
#include "simulation/elements/Element_RBDM.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_RBDM::Element_RBDM()
{
    Identifier = "DEFAULT_PT_RBDM";
    Name = "RBDM";
    Colour = 0xCCCCCC;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Flammable = 1000;
    Explosive = 1;
    Meltable = 50;
    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 240;

    Description = "Rubidium. Explosive, especially on contact with water. Low melting point.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;

    HighTemperature = 312.0f;
    HighTemperatureTransition = PT_LRBD;
}
