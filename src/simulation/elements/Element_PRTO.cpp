/*
 * Empties the store that PRTI fills. For each direction whose neighbouring cell is empty, Update
 * lets out at most one particle of its channel, searching the entry directions opposite to that
 * exit so that things pass more or less straight through. LetOut creates a particle of the stored
 * type, overwrites it with the stored copy and frees the slot; if the creation fails, the slot
 * stays full for a later try. Dots packed in life and ctype move outward while an empty neighbour
 * exists.
 */
#include "simulation/elements/Element_PRTO.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/Element_PRTI.h"
#include "simulation/elements/ElementTypes.h"

Element_PRTO::Element_PRTO()
{
    Identifier = "DEFAULT_PT_PRTO";
    Name = "PRTO";
    Colour = 0x0020EB;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = 0.005f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Element::Update = &Element_PRTO::Update;
    Element::Graphics = &Element_PRTO::Graphics;

    Description =
        "Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)";
}

namespace
{
// Hands a stored figure's record back so its creation at the exit can take it.
void ReleaseFigureRecord(Simulation *sim, const Particle &stored)
{
    if (stored.type == PT_STKM)
        sim->player.spawned = 0;
    else if (stored.type == PT_STKM2)
        sim->player2.spawned = 0;
    else if (stored.type == PT_FIGH && stored.tmp >= 0 && stored.tmp < 100)
    {
        sim->fighterCount--;
        sim->fighters[stored.tmp].spawned = 0;
    }
}

// Undoes ReleaseFigureRecord after a failed creation. Both must touch the same flags and the same
// count, or fighterCount would drift with each failed try.
void RetakeFigureRecord(Simulation *sim, const Particle &stored)
{
    if (stored.type == PT_STKM)
        sim->player.spawned = 1;
    else if (stored.type == PT_STKM2)
        sim->player2.spawned = 1;
    else if (stored.type == PT_FIGH && stored.tmp >= 0 && stored.tmp < 100)
    {
        sim->fighterCount++;
        sim->fighters[stored.tmp].spawned = 1;
    }
}

// The results are ignored: the stored spark is used up even if no cell around the portal takes it.
void SparkAround(Simulation *sim, int x, int y)
{
    static constexpr int offsets[8][2] = {{1, 0}, {1, 1}, {1, -1}, {0, -1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const auto &offset : offsets)
        sim->CreatePart(-1, x + offset[0], y + offset[1], PT_SPRK);
}

// Lets one stored particle out into (nx, ny) from the sides facing away from d.
void LetOut(Simulation *sim, int x, int y, int nx, int ny, int channel, int d)
{
    for (int j = 0; j < 80; j++)
    {
        // The three sides opposite d are d + 3 to d + 5, so d = 6 looks in 1, 2 and 3. The side is
        // drawn anew for each j, so a pass can miss a stored particle, which then waits for a
        // later update.
        const int e = (d + 3 + RandomInt() % 3) % 8;
        Particle &slot = sim->portalParts[channel][e][j];
        if (!slot.type)
            continue;
        if (slot.type == PT_SPRK)
        {
            SparkAround(sim, x, y);
            slot = Particle();
            return;
        }
        const bool fighter = slot.type == PT_FIGH && slot.tmp >= 0 && slot.tmp < 100;
        // The creation may take the fighter's own record, just released, and reset it:
        // the record as it went in is put back.
        const StickmanState record = fighter ? sim->fighters[slot.tmp] : StickmanState{};
        ReleaseFigureRecord(sim, slot);
        const int n = sim->CreatePart(-1, nx, ny, slot.type);
        if (n < 0)
        {
            RetakeFigureRecord(sim, slot);
            continue;
        }
        Particle &part = sim->parts[n];
        if (fighter)
        {
            // The record picked by the creation is freed first. It may be the stored one, which
            // the next two lines then mark as spawned again, so the order matters.
            if (part.tmp >= 0 && part.tmp < 100)
                sim->fighters[part.tmp].spawned = 0;
            sim->fighters[slot.tmp] = record;
            sim->fighters[slot.tmp].spawned = 1;
        }
        const float vx = part.vx, vy = part.vy;
        part = slot;
        // The copy has replaced the velocity set by the creation. A particle stored at rest gets
        // that velocity back; a moving one keeps its own.
        if (slot.vx == 0.0f && slot.vy == 0.0f)
        {
            part.vx = vx;
            part.vy = vy;
        }
        // The slot still held the position at which the particle went in.
        part.x = float(nx);
        part.y = float(ny);
        slot = Particle();
        return;
    }
}
} // namespace

int Element_PRTO::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    const int channel = Element_PRTI::Channel(parts[i].temp);
    parts[i].tmp = channel;
    bool active = false;
    for (int d = 0; d < 8; d++)
    {
        const int nx = x + sim->portalDirectionX[d];
        const int ny = y + sim->portalDirectionY[d];
        if (!InArea(nx, ny) || pmap[ny][nx])
            continue;
        // An empty cell is enough, whether or not anything comes out.
        active = true;
        LetOut(sim, x, y, nx, ny, channel, d);
    }
    if (!active)
    {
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
        // Dots move out by 16 per update: 238 goes to 254 and restarts at 0 on the next update,
        // while 240 would reach 256 and restarts at once.
        if (distance[k] < 254)
        {
            distance[k] += 16;
            if (distance[k] > 254)
            {
                distance[k] = 0;
                angle[k] = RandomInt() % 255;
            }
            else
                angle[k] = (angle[k] + 1) % 255;
        }
        else
        {
            distance[k] = 0;
            angle[k] = RandomInt() % 255;
        }
    }
    Simulation::PackOrbit(&parts[i].life, &parts[i].ctype, distance, angle);
    return 0;
}

int Element_PRTO::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *pixelMode = (*pixelMode & ~PMODE) | PMODE_ADD | EFFECT_GRAVOUT | EFFECT_DBGLINES;
    *fireA = 8;
    *fireR = 0;
    *fireG = 0;
    *fireB = 255;
    return 1;
}
