/*
 * Lets sparks through only while switched on, with the whole state kept in life: 10 is on, 0 is
 * off, 1 to 9 is going off and values above 10 are going on. Update first moves life one step,
 * then scans nearby switches, which pass on their state, and nearby sparks, which can light it,
 * and last checks for crossing red beams. Graphics reads the same life.
 */
#include "simulation/elements/Element_SWCH.h"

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

Element_SWCH::Element_SWCH()
{
    Identifier = "DEFAULT_PT_SWCH";
    Name = "SWCH";
    Colour = 0x103B11;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_SWCH::Update;
    Element::Graphics = &Element_SWCH::Graphics;
}

namespace
{
bool IsRedBeam(const Particle *parts, int r)
{
    return TYP(r) == PT_BRAY && parts[ID(r)].tmp == 2;
}
} // namespace

int Element_SWCH::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // From 14 the count rests at 10 after four steps; from 9 it reaches 0 after nine.
    if (self.life > 0 && self.life != 10)
        self.life--;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const int rt = TYP(r);
            // Only switches and sparks matter; the insulation test comes after the type's.
            if (rt != PT_SWCH && rt != PT_SPRK)
                continue;
            const Particle &other = parts[ID(r)];
            if (sim->TypeBetween(i, ID(r), PT_INSL) == PT_INSL)
                continue;
            if (rt == PT_SWCH)
            {
                // A switch that is on follows a neighbour going off; one that is fully off copies
                // the life of a neighbour at 10 or more. From 9 down to 1 it copies nothing, which
                // gives its neighbours time to go off too before they could turn it on again.
                if (self.life >= 10 && other.life > 0 && other.life < 10)
                    self.life = 9;
                else if (self.life == 0 && other.life >= 10)
                    self.life = other.life;
            }
            else if (self.life == 10 && other.life > 0 && other.ctype != PT_PSCN && other.ctype != PT_NSCN)
            {
                // If the change fails, returning here keeps the lines below from writing to the
                // particle.
                if (!Becomes(sim, i, x, y, PT_SPRK))
                    return 1;
                // The spark keeps the type it came from in ctype. With life at 4, no later
                // neighbour in this scan meets the tests above.
                self.ctype = PT_SWCH;
                self.life = 4;
            }
        }
    // Red beams crossing at the switch toggle it.
    if (!pmap[y - 1][x - 1] && !pmap[y - 1][x + 1] &&
        (IsRedBeam(parts, pmap[y - 1][x]) || IsRedBeam(parts, pmap[y + 1][x])) &&
        (IsRedBeam(parts, pmap[y][x + 1]) || IsRedBeam(parts, pmap[y][x - 1])))
    {
        // Lives of 6 to 9 and above 10 are left to count on, so a toggle is not undone at once.
        // Under a lasting crossing, and with no other influence, 9 falls to 5 in four steps and
        // jumps to 14, which falls to 10 in four more and drops to 9 again.
        if (self.life == 10)
            self.life = 9;
        else if (self.life <= 5)
            self.life = 14;
    }
    return 0;
}

int Element_SWCH::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // A switch still counting down to 10 already looks on; otherwise the colour stays as passed
    // in.
    if (cpart->life > 9)
    {
        *colourR = 17;
        *colourG = 217;
        *colourB = 24;
        *pixelMode |= PMODE_GLOW;
    }
    return 0;
}
