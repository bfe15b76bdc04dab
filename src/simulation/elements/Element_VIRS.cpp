/*
 * Sets up the liquid virus and provides the update that the solid and gas phases install as well.
 * An infected particle keeps its former type in tmp2, its cure countdown in pavg0 and its
 * remaining lifetime in pavg1, where 0 means no limit. Each update deals with the cure first, then
 * the lifetime, then the neighbours, so a particle being cured neither ages nor infects. Soap
 * starts a cure, which then passes from virus to virus.
 */
#include "simulation/elements/Element_VIRS.h"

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

Element_VIRS::Element_VIRS()
{
    Identifier = "DEFAULT_PT_VIRS";
    Name = "VIRS";
    Colour = 0xFE11F6;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 31;
    // Between the two transition temperatures below, so newly placed virus starts as a stable
    // liquid.
    Temperature = 345.15f;
    HeatConduct = 251;

    Description = "Virus. Turns everything it touches into virus.";
    Properties = TYPE_LIQUID | PROP_DEADLY;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = 305.0f;
    LowTemperatureTransition = PT_VRSS;
    HighTemperature = 673.0f;
    HighTemperatureTransition = PT_VRSG;

    // The Element:: prefix is needed because the static functions of this class hide the inherited
    // members of the same name.
    Element::Update = &Element_VIRS::Update;
    Element::Graphics = &Element_VIRS::Graphics;
}

namespace
{
bool IsVirus(int type)
{
    return type == PT_VIRS || type == PT_VRSS || type == PT_VRSG;
}

// The phase infected matter takes at this temperature.
int VirusPhaseFor(float temperature)
{
    // Same limits as the transitions of the three phases; exactly 305 or 673 gives the liquid.
    if (temperature < 305.0f)
        return PT_VRSS;
    if (temperature > 673.0f)
        return PT_VRSG;
    return PT_VIRS;
}
} // namespace

int Element_VIRS::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // One draw is a store of random bits, used up from the low end.
    int s = RandomInt();
    if (self.pavg0)
    {
        // Half of the updates skip the countdown, so a pavg0 of 10 takes about 20 updates to run
        // out.
        if (s & 1)
            return 0;
        self.pavg0 -= 1;
        if (self.pavg0)
            return 0;
        // Cured: back to what it was, or gone when it was born a virus.
        if (!Becomes(sim, i, x, y, self.tmp2))
            return 1;
        self.tmp2 = 0;
        self.pavg0 = 0;
        self.pavg1 = 0;
        return 0;
    }
    if (self.pavg1)
    {
        // One chance in eight per update: a lifetime of 3 lasts about 24 updates.
        if (!(s & 7))
        {
            self.pavg1 -= 1;
            if (self.pavg1 <= 0)
            {
                sim->KillPart(i);
                return 1;
            }
        }
        // Drops the three bits just tested, so the first infection roll does not depend on the
        // ageing roll.
        s >>= 3;
    }
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
            {
                // The centre comes after four neighbours, which may have used twelve bits; the
                // other four get a fresh draw.
                s = RandomInt();
                continue;
            }
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int rt = TYP(r);
            Particle &other = parts[ID(r)];
            if (IsVirus(rt) && other.pavg0)
            {
                // The cure is caught with a longer countdown than the neighbour's: 2 more three
                // times in four, otherwise 1 more.
                self.pavg0 = other.pavg0 + ((s & 3) ? 2.0f : 1.0f);
                return 0;
            }
            if (rt == PT_DMND || IsVirus(rt))
            {
                if (TYP(sim->photons[y + ry][x + rx]) == PT_PROT)
                    self.pavg1 = 0;
            }
            else if (rt == PT_PLSM)
            {
                // At pressure 5 the roll must be 14 or less, a chance of 15 in 100; at pressure 0
                // it is 10 in 100.
                const int pressure = TruncateToInt(sim->pressure[(y + ry) / CELL][(x + rx) / CELL]);
                if (emptyNeighbourCount && RandomInt() % 100 <= pressure + 9)
                {
                    sim->CreatePart(i, x, y, PT_PLSM);
                    return 1;
                }
            }
            else if (rt == PT_SOAP)
            {
                self.pavg0 += 10;
                if (!(s & 3))
                    sim->KillPart(ID(r));
                return 0;
            }
            else
            {
                if (!(s & 7))
                {
                    // The former type must be stored for the cure to restore. A limited lifetime
                    // is passed on one higher, while 0 stays 0 and the new virus is unlimited too.
                    other.tmp2 = rt;
                    other.pavg0 = 0;
                    other.pavg1 = self.pavg1 ? self.pavg1 + 1 : 0;
                    sim->ChangePartType(ID(r), x + rx, y + ry, VirusPhaseFor(other.temp));
                }
                s >>= 3;
            }
        }
    return 0;
}

int Element_VIRS::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    *pixelMode |= PMODE_BLUR | NO_DECO;
    return 1;
}
