/*
 * Fills in the record of a solid conductor. It sets no update or drawing function, so the values
 * and property flags given here are all that the class contributes.
 */
#include "simulation/elements/Element_TESC.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_TESC::Element_TESC()
{
    Identifier = "DEFAULT_PT_TESC";
    Name = "TESC";
    Colour = 0x707040;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Tesla coil! Creates lightning when sparked.";
    // PROP_CONDUCTS lets a nearby THDR turn this element into a spark, provided its life is 0 and
    // its ctype is not PT_SPRK.
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
