/*
 * Sets up coal in powder form: it falls, piles up and is drawn and updated by the code of solid
 * COAL. A change to Element_COAL::Update or Element_COAL::Graphics therefore changes this element
 * too.
 */
#include "simulation/elements/Element_BCOL.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_COAL.h"

Element_BCOL::Element_BCOL()
{
    Identifier = "DEFAULT_PT_BCOL";
    Name = "BCOL";
    Colour = 0x333333;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.3f;

    Falldown = 1;
    Hardness = 2;
    PhotonReflectWavelengths = 0x0;
    Weight = 90;
    Temperature = 295.15f;
    HeatConduct = 150;

    Description = "Broken Coal. Heavy particles, burns slowly.";
    Properties = TYPE_PART;

    Element::Update = &Element_COAL::Update;
    Element::Graphics = &Element_COAL::Graphics;
}
