/*
 * Drives neutrons and what they do to matter. Update visits the 3 x 3 block around a neutron and,
 * by neighbour type, converts the particle, slows the neutron or absorbs it. Plutonium goes
 * through Fission and then the fire element's burn step; deuterium goes through FusionBurst, which
 * replaces one particle with many products. Chances for both rise with the local pressure that
 * their own reactions increase.
 */
#include "simulation/elements/Element_NEUT.h"

#include <algorithm>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FIRE.h"

Element_NEUT::Element_NEUT()
{
    Identifier = "DEFAULT_PT_NEUT";
    Name = "NEUT";
    Colour = 0x20E0FF;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Collision = -0.99f;
    Diffusion = 0.01f;
    HotAir = 0.002f;

    Hardness = 0;
    Weight = -1;
    Temperature = 299.15f;
    HeatConduct = 60;

    Description = "Neutrons. Interact with matter in odd ways.";
    Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;

    Element::Update = &Element_NEUT::Update;
    Element::Graphics = &Element_NEUT::Graphics;
}

namespace
{
// Chance k in n: one draw r with r % n < k.
bool Chance(int k, int n)
{
    return RandomInt() % n < k;
}

// Plutonium split by a neutron: mostly another neutron, else hot lava or uranium.
void Fission(Simulation *sim, int i, int x, int y, int n, int nx, int ny)
{
    // Stays valid while slot n is rewritten, so the new neutron can inherit this one's velocity.
    Particle &neutron = sim->parts[i];
    if (Chance(2, 3))
    {
        const int made = sim->CreatePart(n, nx, ny, PT_NEUT, -1);
        if (made >= 0)
        {
            // A quarter of its own fresh speed plus the parent's, so the chain keeps roughly the
            // incoming direction.
            sim->parts[made].vx = 0.25f * sim->parts[made].vx + neutron.vx;
            sim->parts[made].vy = 0.25f * sim->parts[made].vy + neutron.vy;
        }
        return;
    }
    // Reached one time in three, so overall lava comes from 2 in 9 fissions and uranium from 1 in
    // 9.
    const int product = Chance(2, 3) ? PT_LAVA : PT_URAN;
    const int made = sim->CreatePart(n, nx, ny, product, -1);
    if (made < 0)
        return;
    sim->parts[made].temp = MAX_TEMP;
    if (product == PT_LAVA)
    {
        // The lava remembers plutonium as its material through ctype.
        sim->parts[made].tmp = 100;
        sim->parts[made].ctype = PT_PLUT;
    }
}
} // namespace

int Element_NEUT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &neutron = parts[i];
    // Read once for the whole block: pressure added by one fission does not raise the odds for the
    // remaining neighbours of this update.
    const int p = TruncateToInt(sim->pressure[y / CELL][x / CELL]);
    // The centre is not skipped, so matter sharing the neutron's pixel reacts too.
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int n = ID(r);
            const int nx = x + rx;
            const int ny = y + ry;
            switch (TYP(r))
            {
            case PT_DUST:
                if (Chance(1, 20))
                    sim->ChangePartType(n, nx, ny, PT_FWRK);
                break;
            case PT_WATR:
                if (Chance(3, 20))
                    sim->ChangePartType(n, nx, ny, PT_DSTW);
                // Water slows the neutron like ice and snow, whether or not it was converted.
                [[fallthrough]];
            case PT_ICEI:
            case PT_SNOW:
                // Applied per neighbour: nine icy pixels leave about 0.956 of the speed.
                neutron.vx *= 0.995f;
                neutron.vy *= 0.995f;
                break;
            case PT_OIL:
            case PT_DESL:
                if (Chance(3, 200))
                    sim->ChangePartType(n, nx, ny, PT_GAS);
                break;
            case PT_GUNP:
                if (Chance(3, 200))
                    sim->ChangePartType(n, nx, ny, PT_DUST);
                break;
            case PT_NITR:
                if (Chance(3, 200))
                    sim->ChangePartType(n, nx, ny, PT_DESL);
                break;
            case PT_PLEX:
                if (Chance(3, 200))
                    sim->ChangePartType(n, nx, ny, PT_GOO);
                break;
            case PT_PLUT:
                // At pressure 50 the chance is 53 in 1000; at -3 or below it is zero. The sum is
                // taken in 64 bits so an extreme pressure cannot overflow it.
                if (RandomInt() % 1000 < std::int64_t(p) + 3)
                {
                    Fission(sim, i, x, y, n, nx, ny);
                    sim->pressure[y / CELL][x / CELL] += 10.0f;
                    // Burns with the neutron's index and position, so the neutron acts as the
                    // flame.
                    Element_FIRE::BurnUpdate(sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
                }
                break;
            case PT_PLNT:
            case PT_COAL:
                if (Chance(1, 20))
                    sim->CreatePart(n, nx, ny, PT_WOOD, -1);
                break;
            case PT_ACID:
                if (Chance(1, 20))
                    sim->CreatePart(n, nx, ny, PT_ISOZ, -1);
                break;
            case PT_YEST:
                // Needs no draw, unlike the reverse change below, so yeast near a neutron dies at
                // once while recovery is rare.
                sim->ChangePartType(n, nx, ny, PT_DYST);
                break;
            case PT_DYST:
                if (Chance(3, 200))
                    sim->ChangePartType(n, nx, ny, PT_YEST);
                break;
            case PT_BCOL:
                if (Chance(1, 20))
                    sim->CreatePart(n, nx, ny, PT_SAWD, -1);
                break;
            case PT_DEUT:
                // Stored life raises the odds: life 1000 at pressure 20 gives 10 + 20 + 4 = 34 in
                // 1000.
                if (RandomInt() % 1000 < std::int64_t(parts[n].life / 100) + p + 4)
                    FusionBurst(sim, n, nx, ny, PT_NEUT, 6.0f);
                break;
            case PT_FWRK:
                if (Chance(1, 20))
                    parts[n].ctype = PT_DUST; // the launch signal
                break;
            case PT_TTAN:
                if (Chance(1, 20))
                {
                    // Titanium absorbs the neutron. The return must follow at once, since the loop
                    // would otherwise go on using a killed particle.
                    sim->KillPart(i);
                    return 1;
                }
                break;
            case PT_EXOT:
                if (Chance(1, 20))
                    parts[n].life = 1500;
                break;
            case PT_RFRG:
                // Unconditional: a neighbour turns into GAS or CAUS with even odds.
                sim->CreatePart(n, nx, ny, Chance(1, 2) ? PT_GAS : PT_CAUS, -1);
                break;
            default:
                break;
            }
        }
    return 0;
}

// Sets just the glow and leaves the body colour as passed in.
int Element_NEUT::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *fireA = 120;
    *fireR = 10;
    *fireG = 80;
    *fireB = 120;
    *pixelMode |= FIRE_ADD;
    return 1;
}

// Count and temperature are worked out before the products are made, and the source is killed
// last, so its slot is not free for a product while it is still being read.
void Element_NEUT::FusionBurst(Simulation *sim, int deut, int x, int y, int product, float pressurePerProduct)
{
    const Particle &d = sim->parts[deut];
    const int batches = d.life / 50;
    // Life 1000 gives 20 products; a life below 50, negative included, still gives one, and 340 is
    // the ceiling.
    const int count = batches <= 0 ? 1 : std::min(batches, 340);
    // In double: life × 500 overflows an int for lives above four million.
    const float temp = Clamp(float(double(d.life) * 500.0 + double(d.temp)), MIN_TEMP, MAX_TEMP);
    for (int k = 0; k < count; k++)
    {
        const int made = sim->CreatePart(-3, x, y, product, -1);
        if (made >= 0)
            sim->parts[made].temp = temp;
        else if (sim->freeListHead < 0)
            break;
    }
    // Uses the planned count rather than the number created: 20 products at 6.0 add 120 even if
    // some failed.
    sim->pressure[y / CELL][x / CELL] += pressurePerProduct * float(count);
    sim->KillPart(deut);
}
