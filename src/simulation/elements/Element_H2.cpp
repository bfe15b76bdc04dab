/*
 * Makes hydrogen that reacts with its neighbours or fuses when hot and compressed. Update tries
 * the neighbour scan first and considers fusion only if nothing there reacted. The helpers create
 * the products and mark them through bits in tmp, which later scans read back. A return of 1 from
 * Update means the particle took part in a reaction.
 */
#include "simulation/elements/Element_H2.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/BlockHoldsAnyOf.h"
#include "simulation/elements/ElementTypes.h"

Element_H2::Element_H2()
{
    Identifier = "DEFAULT_PT_H2";
    Name = "HYGN";
    Colour = 0x5070FF;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 2.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 3.0f;

    Hardness = 0;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description =
        "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure.";
    Properties = TYPE_GAS;

    Element::Update = &Element_H2::Update;
}

// Returns the new index, or a negative value if creation failed, in which case no temperature is
// written. Callers must check it before touching the particle.
int Element_H2::FusionProduct(Simulation *sim, int x, int y, int type, float temp)
{
    const int p = sim->CreatePart(-3, x, y, type);
    if (p >= 0)
        sim->parts[p].temp = temp;
    return p;
}

// Picks one of the nine cells around and including the centre. It gives up unless plasma could
// move into the occupant or the occupant is the fuel itself.
void Element_H2::PlasmaBeside(Simulation *sim, int x, int y, float temp, int fusingType)
{
    const int px = x - 1 + RandomInt() % 3;
    const int py = y - 1 + RandomInt() % 3;
    const int occupant = TYP(sim->pmap[py][px]);
    if (!sim->can_move[PT_PLSM][occupant] && occupant != fusingType)
        return;
    const int p = FusionProduct(sim, px, py, PT_PLSM, temp);
    // Bit 4 marks fusion plasma, which Lights refuses as a source of ignition.
    if (p >= 0)
        sim->parts[p].tmp |= 4;
}

// Turns the particle into fire, records the burnt gas as a bit in tmp and adds 0 to 99 degrees. If
// creation fails, neither is applied.
void Element_H2::Burn(Simulation *sim, int i, int x, int y, int gasBit)
{
    if (sim->CreatePart(i, x, y, PT_FIRE) < 0)
        return;
    sim->parts[i].tmp |= gasBit;
    sim->parts[i].temp += float(RandomInt() % 100);
}

namespace
{
// Whether neighbour n of type rt sets the hydrogen alight. A flame it feeds burns
// hotter with oxygen in it.
bool Lights(Particle &n, int rt)
{
    // This test also changes the flame, so call it only when the hydrogen is about to burn. Bit 2
    // selects the hotter value, and bit 1 records that hydrogen fed it.
    if (rt == PT_FIRE)
    {
        n.temp = (n.tmp & 2) ? 3473.0f : 2473.15f;
        n.tmp |= 1;
        return true;
    }
    if (rt == PT_PLSM)
        return !(n.tmp & 4); // fusion plasma lights nothing
    return rt == PT_LAVA && n.ctype != PT_BMTL;
}

// The 5 × 5 scan: true when the hydrogen turned into oil or fire.
bool ReactsWithBlock(Simulation *sim, int i, int x, int y, float pressure)
{
    // Only these neighbours react; most hydrogen has none and skips the scan.
    if (!BlockHoldsAnyOf(sim->pmap, x, y, PT_DESL, PT_FIRE, PT_PLSM, PT_LAVA))
        return false;
    // The first neighbour that reacts ends the scan, since the hydrogen is then no longer
    // hydrogen.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = sim->pmap[y + ry][x + rx];
            if ((!rx && !ry) || !r)
                continue;
            const int rt = TYP(r), n = ID(r);
            if (rt == PT_DESL && pressure > 8.0f)
            {
                sim->ChangePartType(n, x + rx, y + ry, PT_WATR);
                sim->ChangePartType(i, x, y, PT_OIL);
                return true;
            }
            // Placed after the PT_DESL case, which has no upper limit. At pressure 47 hydrogen can
            // still make oil, but it neither lights nor reaches the 50 that fusion needs.
            if (pressure > 45.0f)
                continue;
            if (Lights(sim->parts[n], rt))
            {
                Element_H2::Burn(sim, i, x, y, 1);
                return true;
            }
        }
    return false;
}
} // namespace

int Element_H2::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                       Particle *parts, int pmap[YRES][XRES])
{
    // A reference, so the rise of 30 after fusion lands in the pressure map itself.
    float &pressure = sim->pressure[y / CELL][x / CELL];
    if (ReactsWithBlock(sim, i, x, y, pressure))
        return 1;
    // Both limits are strict, and the 1 in 5 draw is made only once they are met.
    if (parts[i].temp > 2273.15f && pressure > 50.0f && RandomInt() % 5 == 0)
    {
        // Saved before the particle is remade as PT_NBLE, because all products start from the heat
        // of the original hydrogen.
        const float t = parts[i].temp;
        if (sim->CreatePart(i, x, y, PT_NBLE) >= 0)
            parts[i].tmp = 1;
        FusionProduct(sim, x, y, PT_NEUT, t);
        if (RandomInt() % 10 == 0)
            FusionProduct(sim, x, y, PT_ELEC, t);
        const int photon = FusionProduct(sim, x, y, PT_PHOT, t);
        if (photon >= 0)
        {
            parts[photon].ctype = 0x7C0000;
            parts[photon].tmp = 1;
        }
        PlasmaBeside(sim, x, y, t, PT_H2);
        // Set after the products so that they get the old heat: from 3000 the remaining particle
        // ends between 3750 and 4249.
        parts[i].temp = t + 750.0f + float(RandomInt() % 500);
        pressure += 30.0f;
        return 1;
    }
    return 0;
}
