#include "simulation/elements/Element_PIPE.h"

#include "simulation/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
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

void Element_PIPE::ReleaseStored(Simulation *sim, Particle &source, Particle &destination)
{
    const int type = source.tmp & 0xFF;
    destination.type = type;
    destination.temp = source.temp;
    destination.life = source.tmp2;
    destination.tmp = TruncateToInt(source.pavg0);
    destination.ctype = TruncateToInt(source.pavg1);
    source.tmp &= ~0xFF;
    if (!(sim->elements[type].Properties & TYPE_ENERGY))
    {
        destination.vx = 0.0f;
        destination.vy = 0.0f;
    }
    else if (type == PT_PHOT && destination.ctype == 0x40000000)
        destination.ctype = 0x3FFFFFFF;
    destination.tmp2 = 0;
    destination.flags = 0;
    destination.dcolour = 0;
}

void Element_PIPE::PassStored(Particle &source, Particle &destination)
{
    destination.tmp = (destination.tmp & ~0xFF) | (source.tmp & 0xFF);
    source.tmp &= ~0xFF;
    destination.temp = source.temp;
    destination.tmp2 = source.tmp2;
    destination.pavg0 = source.pavg0;
    destination.pavg1 = source.pavg1;
}
