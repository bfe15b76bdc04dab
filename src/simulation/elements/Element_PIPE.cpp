#include "simulation/elements/Element_PIPE.h"

#include "simulation/elements/ElementTypes.h"

Element_PIPE::Element_PIPE()
{
    Identifier = "DEFAULT_PT_PIPE";
    Name = "PIPE";
    MenuVisible = 1;
    Enabled = 1;
}

void Element_PIPE::StoreParticle(const Particle &source, Particle &pipe)
{
    pipe.tmp = (pipe.tmp & ~0xFF) | (source.type & 0xFF);
    pipe.temp = source.temp;
    pipe.tmp2 = source.life;
    pipe.pavg0 = float(source.tmp);
    pipe.pavg1 = float(source.ctype);
}
