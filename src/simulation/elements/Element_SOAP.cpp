#include "simulation/elements/Element_SOAP.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_SOAP::Element_SOAP()
{
    Identifier = "DEFAULT_PT_SOAP";
    Name = "SOAP";
    Colour = 0xF5F5DC;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 35;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Soap. Creates bubbles, washes off deco color, and cures virus.";
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
}
