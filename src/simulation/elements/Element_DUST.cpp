/*
 * Defines a light, flammable powder by data alone: no Update is assigned and Graphics is cleared.
 * Its Advection of 0.7 lets moving air carry it while Gravity pulls it down.
 */
#include "simulation/elements/Element_DUST.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DUST::Element_DUST()
{
    Identifier = "DEFAULT_PT_DUST";
    Name = "DUST";
    Colour = 0xFFE0A0;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Gravity = 0.1f;

    Falldown = 1;
    Flammable = 10;
    PhotonReflectWavelengths = 0x3FFFFFC0;
    Weight = 85;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Very light dust. Flammable.";
    Properties = TYPE_PART;

    Graphics = nullptr;
}
