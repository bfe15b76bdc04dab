/*
 * Sets up the gas form of BIZR, borrowing that element's Update and Graphics for painting and
 * colour.
 */
#include "simulation/elements/Element_BIZRG.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_BIZR.h"

Element_BIZRG::Element_BIZRG()
{
    Identifier = "DEFAULT_PT_BIZRG";
    Name = "BIZG";
    Colour = 0x00FFBB;
    MenuVisible = 1;
    MenuSection = SC_CRACKER2;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 2.75f;

    Hardness = 1;
    Weight = 1;
    Temperature = 95.15f;
    HeatConduct = 42;

    Description = "Bizarre gas.";
    Properties = TYPE_GAS;

    // It starts at 95.15, just under this limit, so slight warming turns it into the liquid BIZR.
    HighTemperature = 100.0f;
    HighTemperatureTransition = PT_BIZR;

    Element::Update = &Element_BIZR::Update;
    Element::Graphics = &Element_BIZR::Graphics;
}
