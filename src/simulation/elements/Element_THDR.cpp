/*
 * Makes a bolt that spends itself on what it meets. Update looks at the places up to two pixels
 * away and either sparks a conductor that is ready or strikes other matter by raising the
 * pressure. Both normally set vanish, and the particle is removed after the scan; a bolt with
 * nothing to hit stays.
 */
#include "simulation/elements/Element_THDR.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_THDR::Element_THDR()
{
    Identifier = "DEFAULT_PT_THDR";
    Name = "THDR";
    Colour = 0xFFFFA0;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 0.3f;
    Collision = -0.99f;
    Gravity = 0.6f;
    Diffusion = 0.62f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 1;
    Temperature = 9273.15f;
    HeatConduct = 1;

    Description =
        "Lightning! Very hot, inflicts damage upon most materials, and transfers current to metals.";
    Properties = TYPE_PART;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_THDR::Update;
    Element::Graphics = &Element_THDR::Graphics;
}

namespace
{
// Matter a bolt passes without striking.
bool Unstruck(int type)
{
    // PT_THDR is listed so that neighbouring bolts do not use each other up.
    return type == PT_FIRE || type == PT_CLNE || type == PT_SPRK || type == PT_DMND || type == PT_THDR;
}
} // namespace

int Element_THDR::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    bool vanish = false;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const int rt = TYP(r);
            Particle &other = parts[ID(r)];
            // A conductor still counting down its life is not sparked again. It goes on to the
            // test below, as PT_WATR and PT_SLTW do, and is struck unless Unstruck lists it.
            if ((sim->elements[rt].Properties & PROP_CONDUCTS) && !other.life && rt != PT_WATR && rt != PT_SLTW &&
                other.ctype != PT_SPRK)
            {
                // The spark carries the conductor's type in ctype, where Element_STOR, for one,
                // looks for PT_PSCN.
                other.ctype = rt;
                if (Becomes(sim, ID(r), x + rx, y + ry, PT_SPRK))
                    other.life = 4;
                vanish = true;
            }
            else if (!Unstruck(rt))
            {
                // The pressure goes into the bolt's own cell, once for each struck particle: three
                // of them add 300.
                sim->pressure[y / CELL][x / CELL] += 100.0f;
                // With legacyEnable about one strike in 200 turns the bolt to fire with a life of
                // 120 to 169 and leaves vanish as it is.
                if (sim->legacyEnable && RandomInt() % 200 == 0)
                {
                    parts[i].life = RandomInt() % 50 + 120;
                    if (!Becomes(sim, i, x, y, PT_FIRE))
                        return 1;
                }
                else
                    vanish = true;
            }
        }
    // Removal waits until here so that one bolt can act on all its neighbours. The 1 tells the
    // caller that the particle is gone.
    if (vanish)
    {
        sim->KillPart(i);
        return 1;
    }
    return 0;
}

// Sets only the fire values; the plain colour stays as it was passed in.
int Element_THDR::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    *fireA = 160;
    *fireR = 144;
    *fireG = 192;
    *fireB = 255;
    *pixelMode |= FIRE_ADD;
    return 1;
}
