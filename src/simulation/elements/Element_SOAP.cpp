#include "simulation/elements/Element_SOAP.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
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

void Element_SOAP::BreakBonds(Simulation *sim, int i)
{
    Particle *parts = sim->parts;
    if (parts[i].ctype & 2)
    {
        const int next = parts[i].tmp;
        if (next >= 0 && next < NPART && parts[next].type == PT_SOAP && (parts[next].ctype & 4))
            parts[next].ctype &= ~4;
    }
    if (parts[i].ctype & 4)
    {
        const int previous = parts[i].tmp2;
        if (previous >= 0 && previous < NPART && parts[previous].type == PT_SOAP && (parts[previous].ctype & 2))
            parts[previous].ctype &= ~2;
    }
    parts[i].ctype = 0;
}
