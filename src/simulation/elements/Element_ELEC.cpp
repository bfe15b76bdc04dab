/*
 * Lets an electron react with whatever lies within two pixels until something uses it up. Update
 * walks the 5 x 5 square and passes each occupant to Meets, which applies the effect and reports
 * whether the electron is spent; only then does Update kill it and stop. Targets that do not
 * consume it, such as LCRY and EXOT, are changed in passing and the walk goes on.
 */
#include "simulation/elements/Element_ELEC.h"

#include <climits>

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_ELEC::Element_ELEC()
{
    Identifier = "DEFAULT_PT_ELEC";
    Name = "ELEC";
    Colour = 0xDFEFFF;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Collision = -0.99f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Hardness = 0;
    Weight = -1;
    Temperature = 495.15f;
    HeatConduct = 251;

    Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";
    Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;

    Element::Update = &Element_ELEC::Update;
    Element::Graphics = &Element_ELEC::Graphics;
}

namespace
{
// The electron breaks glass into a burst of embers around pixel (gx, gy).
void EmberBurst(Simulation *sim, float electronTemp, int gx, int gy)
{
    for (int ex = gx - 1; ex <= gx + 1; ex++)
        for (int ey = gy - 1; ey <= gy + 1; ey++)
        {
            if (!InArea(ex, ey))
                continue;
            // Up to nine embers appear; a pixel where creation fails is left out.
            const int made = sim->CreatePart(-1, ex, ey, PT_EMBR, -1);
            if (made < 0)
                continue;
            Particle &ember = sim->parts[made];
            ember.tmp = 0;
            ember.life = 50;
            // Replaces the ember's default heat: an electron at 495.15 K gives embers of about 396
            // K.
            ember.temp = 0.8f * electronTemp;
            // Each component is a whole number from -10 to 9.
            ember.vx = float(RandomInt() % 20 - 10);
            ember.vy = float(RandomInt() % 20 - 10);
        }
}

// What the electron does to the particle r at (nx, ny): true when it used the electron up.
bool Meets(Simulation *sim, int i, int r, int nx, int ny)
{
    Particle &electron = sim->parts[i];
    const int rt = TYP(r);
    Particle &target = sim->parts[ID(r)];
    switch (rt)
    {
    case PT_WATR:
    case PT_DSTW:
    case PT_SLTW:
    case PT_CBNW:
        // Reuses the water's slot. Rolls 0 and 1 give hydrogen and 2 gives oxygen, the two to one
        // ratio of water.
        sim->CreatePart(ID(r), nx, ny, RandomInt() % 3 < 2 ? PT_H2 : PT_O2, -1);
        return true;
    case PT_GLAS:
        EmberBurst(sim, electron.temp, nx, ny);
        return true;
    case PT_LCRY:
        target.tmp2 = 5 + RandomInt() % 5;
        return false;
    case PT_DEUT:
        // At the limit of 6000 the count stops, but the deuterium is still chilled and the
        // electron still spent.
        if (target.life < 6000)
            target.life++;
        target.temp = 0.0f;
        return true;
    case PT_EXOT:
        // Saturates instead of overflowing: anything above INT_MAX - 5 becomes INT_MAX.
        target.tmp2 = target.tmp2 > INT_MAX - 5 ? INT_MAX : target.tmp2 + 5;
        target.life = 1000;
        return false;
    case PT_PROT:
        if (target.tmp2 & 1)
            return false; // marked to let electrons pass
        [[fallthrough]];
    case PT_NEUT:
        // The fields are reset only if hydrogen was really made; the electron is gone either way.
        if (Becomes(sim, ID(r), nx, ny, PT_H2))
        {
            target.life = 0;
            target.ctype = 0;
        }
        return true;
    default:
        // A hot electron ionises noble gas rather than sparking it.
        if ((sim->elements[rt].Properties & PROP_CONDUCTS) && (rt != PT_NBLE || electron.temp < 2273.15f))
        {
            // The result is not checked, so the electron is spent even when no spark forms.
            sim->CreatePart(-1, nx, ny, PT_SPRK, -1);
            return true;
        }
        return false;
    }
}
} // namespace

int Element_ELEC::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // The centre is not skipped, because the electron may share its pixel with matter. Finding
    // itself or another electron is harmless: ELEC has no case in Meets and lacks PROP_CONDUCTS.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            int r = pmap[y + ry][x + rx];
            // Energy particles are considered only where no ordinary particle is present.
            if (!r)
                r = sim->photons[y + ry][x + rx];
            if (!r)
                continue;
            if (Meets(sim, i, r, x + rx, y + ry))
            {
                sim->KillPart(i);
                return 1;
            }
        }
    return 0;
}

int Element_ELEC::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *fireA = 70;
    *fireR = *colourR;
    *fireG = *colourG;
    *fireB = *colourB;
    *pixelMode |= FIRE_ADD;
    return 0;
}
