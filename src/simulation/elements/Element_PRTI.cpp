/*
 * Takes neighbouring particles into a store that PRTO empties, the temperature choosing the
 * channel at both ends. Each update looks in eight directions, takes at most one particle from
 * each and files it under the channel and that direction, from which PRTO later works out the side
 * to send it out on. When a direction's slots are full, the particle stays outside. The portal's
 * life and ctype hold the packed orbits of four dots, which close in while it is active.
 */
#include "simulation/elements/Element_PRTI.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "common/FloatConversion.h"
#include "simulation/elements/Element_PIPE.h"
#include "simulation/elements/Element_SOAP.h"
#include "simulation/elements/ElementTypes.h"

Element_PRTI::Element_PRTI()
{
    Identifier = "DEFAULT_PT_PRTI";
    Name = "PRTI";
    Colour = 0xEB5917;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = -0.005f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Element::Update = &Element_PRTI::Update;
    Element::Graphics = &Element_PRTI::Graphics;

    Description = "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)";
}

// Channels are 100 K wide. The default 295.15 K gives 222 * 0.01 + 1 = 3.22, hence channel 3;
// results outside 0 to 100 are held at the nearer end, because the value indexes portalParts
// directly.
int Element_PRTI::Channel(float temp)
{
    const int channel = TruncateToInt((double(temp) - 73.15) * 0.01 + 1.0);
    return channel < 0 ? 0 : (channel > 100 ? 100 : channel);
}

namespace
{
bool IsFigure(int type) { return type == PT_STKM || type == PT_STKM2 || type == PT_FIGH; }

// A slot of type 0 is free. Null means that all 80 are taken, and the particle must then stay
// where it is.
Particle *FreeSlot(Particle (&slots)[80])
{
    for (Particle &slot : slots)
        if (!slot.type)
            return &slot;
    return nullptr;
}

// Moves particle n into the store under [channel][d]; a full direction leaves it.
// False when nothing was stored and the portal did not become active by it.
bool TakeIn(Simulation *sim, int n, int nx, int ny, int channel, int d)
{
    Particle &part = sim->parts[n];
    const int type = part.type;
    // Bonds are cut while n is still this soap; after the move the index no longer belongs to it.
    if (type == PT_SOAP)
        Element_SOAP::BreakBonds(sim, n);
    if (type == PT_STOR)
    {
        // The type held in a STOR is in its tmp, which is range-checked before it indexes
        // elements. Only the content moves; the STOR stays.
        const int stored = part.tmp;
        if (stored >= 0 && stored < PT_NUM && sim->elements[stored].Enabled &&
            (sim->elements[stored].Properties & (TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY)))
        {
            if (Particle *slot = FreeSlot(sim->portalParts[channel][d]))
                Element_PIPE::ReleaseStored(sim, part, *slot);
        }
        return true; // a STOR keeps the portal active either way
    }
    Particle *slot = FreeSlot(sim->portalParts[channel][d]);
    if (!slot)
        return false;
    *slot = part;
    // Only the spark travels: its conductor stays behind, restored from ctype. The copy above must
    // come first, as both branches alter the original.
    if (type == PT_SPRK)
        sim->ChangePartType(n, nx, ny, part.ctype);
    else
        sim->KillPart(n);
    return true;
}
} // namespace

int Element_PRTI::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    const int channel = Channel(parts[i].temp);
    parts[i].tmp = channel;
    constexpr int movable = TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY;
    bool active = false;
    for (int d = 0; d < 8; d++)
    {
        const int nx = x + sim->portalDirectionX[d];
        const int ny = y + sim->portalDirectionY[d];
        if (!InArea(nx, ny))
            continue;
        int r = pmap[ny][nx];
        if (!r)
        {
            active = true;
            r = sim->photons[ny][nx];
            if (!r || IsFigure(TYP(r)))
                continue;
        }
        else
        {
            const int t = TYP(r);
            if (t == PT_STOR)
                active = true;
            if (sim->elements[t].Properties & movable)
            {
                if (IsFigure(t))
                    continue;
            }
            else if (t != PT_SPRK && t != PT_STOR)
            {
                // A solid does not go in, but an energy particle in the same cell can.
                r = sim->photons[ny][nx];
                if (!r || IsFigure(TYP(r)))
                    continue;
            }
        }
        if (TakeIn(sim, ID(r), nx, ny, channel, d))
            active = true;
    }
    if (!active)
    {
        // Zero marks the orbits as unset, so the next active update draws new ones.
        parts[i].life = 0;
        parts[i].ctype = 0;
        return 0;
    }
    if (!parts[i].life)
        parts[i].life = RandomProduct3();
    if (!parts[i].ctype)
        parts[i].ctype = RandomProduct3();
    int distance[4], angle[4];
    Simulation::UnpackOrbit(parts[i].life, parts[i].ctype, distance, angle);
    for (int k = 0; k < 4; k++)
    {
        // Dots close in by 12 per update: 13 still goes to 1, while 12 or less starts again at 128
        // to 255.
        if (distance[k] < 2 || distance[k] - 12 < 1)
        {
            distance[k] = RandomInt() % 128 + 128;
            angle[k] = RandomInt() % 255;
        }
        else
        {
            distance[k] -= 12;
            angle[k] = (angle[k] + 2) % 255;
        }
    }
    Simulation::PackOrbit(&parts[i].life, &parts[i].ctype, distance, angle);
    return 0;
}

int Element_PRTI::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *pixelMode = (*pixelMode & ~PMODE) | PMODE_ADD | EFFECT_GRAVIN | EFFECT_DBGLINES;
    *fireA = 8;
    *fireR = 255;
    *fireG = 0;
    *fireB = 0;
    return 1;
}
