/*
 * Defines a conducting metal that melts to LAVA and corrodes to BMTL beside salt, water or oxygen.
 * Update looks at the eight neighbours in turn, rolls separately for each corroding one, and stops
 * at the first success.
 */
#include "simulation/elements/Element_IRON.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_IRON::Element_IRON()
{
    Identifier = "DEFAULT_PT_IRON";
    Name = "IRON";
    Colour = 0x707070;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Meltable = 1;
    Hardness = 50;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Rusts with salt, can be used for electrolysis of WATR.";
    Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    HighTemperature = 1687.0f;
    HighTemperatureTransition = PT_LAVA;

    Element::Update = &Element_IRON::Update;
}

int Element_IRON::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // Iron with a nonzero life does not corrode.
    if (parts[i].life)
        return 0;
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            bool corrodes;
            // Because each neighbour rolls on its own, the odds add up: one SALT gives 1 in 47 per
            // update, eight give about 16 percent. Other types draw no random number.
            switch (TYP(pmap[y + ry][x + rx]))
            {
            case PT_SALT:
                corrodes = RandomInt() % 47 == 0;
                break;
            case PT_SLTW:
                corrodes = RandomInt() % 67 == 0;
                break;
            case PT_WATR:
                corrodes = RandomInt() % 1200 == 0;
                break;
            case PT_O2:
                corrodes = RandomInt() % 250 == 0;
                break;
            case PT_LO2:
                // Liquid oxygen needs no roll; a single neighbour is enough.
                corrodes = true;
                break;
            default:
                corrodes = false;
                break;
            }
            if (corrodes)
            {
                // The change may be refused; tmp must then be left alone, and the caller is told
                // by the 1.
                if (!Becomes(sim, i, x, y, PT_BMTL))
                    return 1;
                // Gives the new BMTL a tmp from 20 to 29.
                parts[i].tmp = 20 + RandomInt() % 10;
                return 0;
            }
        }
    return 0;
}
