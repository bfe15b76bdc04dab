#include "simulation/elements/Element_PIPE.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_PIPE::Element_PIPE()
{
    Identifier = "DEFAULT_PT_PIPE";
    Name = "PIPE";
    Colour = 0x444444;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirLoss = 0.95f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 273.15f;
    HeatConduct = 0;

    Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the "
                  "PIPE generates and is usable.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    HighPressure = 10.0f;
    HighPressureTransition = PT_BRMT;
}

void Element_PIPE::StoreParticle(const Particle &source, Particle &pipe)
{
    pipe.tmp = (pipe.tmp & ~0xFF) | (source.type & 0xFF);
    pipe.temp = source.temp;
    pipe.tmp2 = source.life;
    pipe.pavg0 = float(source.tmp);
    pipe.pavg1 = float(source.ctype);
}
