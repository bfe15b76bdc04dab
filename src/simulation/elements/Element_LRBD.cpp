/*
 * Sets the constants of liquid rubidium, which starts at 340.15, between solidifying to RBDM at
 * 311 and turning to fire at 961.
 */
#include "simulation/elements/Element_LRBD.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_LRBD::Element_LRBD()
{
    Identifier = "DEFAULT_PT_LRBD";
    Name = "LRBD";
    Colour = 0xAAAAAA;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;
    HotAir = 0.000001f;

    Falldown = 2;
    Flammable = 1000;
    // Lets lightning ignite it even without empty pixels around the bolt, and adds pressure when
    // it does.
    Explosive = 1;
    Hardness = 2;
    Weight = 45;
    Temperature = 340.15f;
    HeatConduct = 170;

    Description = "Liquid Rubidium.";
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_LIFE_DEC;

    LowTemperature = 311.0f;
    LowTemperatureTransition = PT_RBDM;
    HighTemperature = 961.0f;
    HighTemperatureTransition = PT_FIRE;
}
