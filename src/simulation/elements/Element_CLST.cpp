/*
 * Clay dust: a powder that melts into lava and reacts with what lies within two pixels. The
 * constructor sets the physical values and hooks in the two callbacks. Update scans the 5 by 5
 * block around the particle and converts it in place beside water or NITR, or pulls it towards
 * other clay by an amount taken from Attraction. Graphics uses tmp to give each grain its own
 * shade.
 */
#include "simulation/elements/Element_CLST.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_CLST::Element_CLST()
{
    Identifier = "DEFAULT_PT_CLST";
    Name = "CLST";
    Colour = 0xE4A4A4;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Gravity = 0.2f;

    Falldown = 1;
    Meltable = 2;
    Hardness = 2;
    Weight = 55;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Clay dust. Produces paste when mixed with water.";
    Properties = TYPE_PART;

    HighTemperature = 1256.0f;
    HighTemperatureTransition = PT_LAVA;

    Element::Update = &Element_CLST::Update;
    Element::Graphics = &Element_CLST::Graphics;
}

namespace
{
// How strongly clay draws clay: more strongly when cold.
float Attraction(float temperature)
{
    // The limits are strict, so clay at its starting 295.15 K misses the 295.0 band and gets 0.01.
    if (temperature < 195.0f)
        return 0.05f;
    if (temperature < 295.0f)
        return 0.015f;
    if (temperature < 350.0f)
        return 0.01f;
    return 0.005f;
}
} // namespace

int Element_CLST::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // This refers to slot i and not to a type, so after a conversion the scan goes on and later
    // neighbours still act on the new particle.
    Particle &self = parts[i];
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            switch (TYP(r))
            {
            case PT_WATR:
                // The chance is drawn per water neighbour, so clay with more water around it turns
                // to paste sooner.
                if (RandomInt() % 1500 == 0)
                {
                    sim->CreatePart(i, x, y, PT_PSTS);
                    sim->KillPart(ID(r));
                }
                break;
            case PT_NITR:
                sim->CreatePart(i, x, y, PT_BANG);
                sim->CreatePart(ID(r), x + rx, y + ry, PT_BANG);
                break;
            case PT_CLST:
            {
                const float g = Attraction(self.temp);
                // The pull grows with the offset: at 295.15 K a neighbour two pixels to the right
                // adds 0.02 to vx, one next to it 0.01. Neighbours on opposite sides cancel out.
                self.vx += g * float(rx);
                self.vy += g * float(ry);
                break;
            }
            default:
                break;
            }
        }
    return 0;
}

// A tmp of 5 leaves the colour as it is, 0 darkens each channel by 80 and 6 lightens it by 16.
int Element_CLST::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // tmp is 0..6 from creation; the wide bound only keeps the product an int.
    const int shade = 16 * (std::clamp(cpart->tmp, -1000000, 1000000) - 5);
    *colourR += shade;
    *colourG += shade;
    *colourB += shade;
    return 0;
}
