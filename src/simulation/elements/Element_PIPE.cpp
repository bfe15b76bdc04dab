/*
 * Carries particles along pipes of single pixels, with the same code for PIPE and PPIP. The state
 * is in ctype: at 0 a pixel surrounds itself with BRCK, at 1 it waits for an opening, and at 2, 3
 * or 4 it is built. Building spreads away from the opening in phases 2, 4, 3, 2 and so on, and
 * particles travel back along that order towards it. The steps are timed by life as it counts
 * down. The stored type shares tmp with direction and switching bits, so writes to tmp have to
 * mask.
 */
#include "simulation/elements/Element_PIPE.h"

#include "common/FloatConversion.h"
#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_SOAP.h"

Element_PIPE::Element_PIPE()
{
    Identifier = "DEFAULT_PT_PIPE";
    Name = "PIPE";
    Colour = 0x444444;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirLoss = 0.95f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 273.15f;
    // No heat exchange: the pipe's temp is the stored particle's temperature while it carries one,
    // and has to come out as it went in.
    HeatConduct = 0;

    Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the "
                  "PIPE generates and is usable.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    HighPressure = 10.0f;
    HighPressureTransition = PT_BRMT;

    Element::Update = &Element_PIPE::Update;
    Element::Graphics = &Element_PIPE::Graphics;
    GraphicsUseRendererState = true; // the stored element is drawn through the pipe particle
}

namespace
{
constexpr int MOVABLE = TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY;

// The eight neighbours in direction order j = 0..7, which is also the scan order.
constexpr int DIRECTION_X[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
// Entries j and 7 - j are opposite, as with 1 at (-1, 0) and 6 at (1, 0). The fixed directions
// depend on this order.
constexpr int DIRECTION_Y[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

bool IsPipe(int type)
{
    return type == PT_PIPE || type == PT_PPIP;
}

int StoredType(const Particle &pipe)
{
    return pipe.tmp & 0xFF;
}

// Every BRCK within two pixels: 0 while the pipe is held, 1 (glowing) while it runs.
void MarkBricks(Simulation *sim, int x, int y, bool held)
{
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = sim->pmap[y + ry][x + rx];
            if (TYP(r) == PT_BRCK)
                sim->parts[ID(r)].tmp = held ? 0 : 1;
        }
}

// The switching requests a spark left in bits 26..28.
void ServeRequests(Simulation *sim, Particle &pipe, int x, int y)
{
    // A run request wins over a hold; the bricks are repainted on a real change alone.
    const bool wasHeld = pipe.tmp & PPIP_HELD;
    if (pipe.tmp & PPIP_ASK_RUN)
        pipe.tmp &= ~PPIP_HELD;
    else if (pipe.tmp & PPIP_ASK_HOLD)
        pipe.tmp |= PPIP_HELD;
    const bool held = pipe.tmp & PPIP_HELD;
    if (held != wasHeld)
        MarkBricks(sim, x, y, held);
    if (pipe.tmp & PPIP_ASK_FLIP)
    {
        pipe.tmp ^= PPIP_FLIPPED;
        // Particles go from 2 to 3 to 4, so swapping 2 and 4 reverses the flow: a row 2, 3, 4
        // becomes 4, 3, 2 and runs the other way.
        if (pipe.ctype == 2)
            pipe.ctype = 4;
        else if (pipe.ctype == 4)
            pipe.ctype = 2;
        // Each four-bit group has its flag in the lowest bit and the direction above it: 3 is the
        // flag with direction 1, 13 the flag with 6. A missing back direction swaps in as 0, and
        // the pipe then pushes at random.
        if (pipe.tmp & PIPE_LEAD)
        {
            // The out direction with its flag trades places with the back direction.
            const int out = (pipe.tmp >> 9) & 0xF;
            const int back = (pipe.tmp >> 13) & 0xF;
            pipe.tmp = (pipe.tmp & ~(0xFF << 9)) | (back << 9) | (out << 13);
        }
    }
    pipe.tmp &= ~PPIP_ASK_BITS;
}

// From life 10 downwards, fills the empty pixels of a five by five square in repeated passes, so a
// pixel that clears in between is filled too, then hands over to Wait.
void LayBricks(Simulation *sim, Particle &pipe, int x, int y)
{
    if (pipe.life > 10)
        return;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (sim->pmap[y + ry][x + rx])
                continue;
            const int n = sim->CreatePart(-1, x + rx, y + ry, PT_BRCK);
            if (n >= 0 && pipe.type == PT_PPIP)
                sim->parts[n].tmp = 1;
        }
    if (pipe.life <= 1)
        pipe.ctype = 1;
}

// An empty neighbour whose wall lets particles out: solid walls and an unpowered
// EWALL do not.
bool IsOpenExit(const Simulation *sim, int x, int y)
{
    if (sim->pmap[y][x])
        return false;
    const int cx = x / CELL, cy = y / CELL;
    const int wall = sim->wallMap[cy][cx];
    if (wall == WL_WALLELEC || wall == WL_WALL || wall == WL_ALLOWAIR)
        return false;
    return !(wall == WL_EWALL && !sim->electricityMap[cy][cx]);
}

// An opening beside the pipe sets life to 50. The countdown passes 5, the check for neighbouring
// pipes, and at 2 the pipe becomes the first built one. A pipe that BuildScan reaches sooner gets
// its phase and life there and leaves this state.
void Wait(Simulation *sim, Particle &pipe, int x, int y)
{
    switch (pipe.life)
    {
    case 0:
        for (int j = 0; j < 8; j++)
            if (IsOpenExit(sim, x + DIRECTION_X[j], y + DIRECTION_Y[j]))
                pipe.life = 50;
        break;
    case 5:
    {
        bool joined = false;
        for (int j = 0; j < 8; j++)
            joined |= IsPipe(TYP(sim->pmap[y + DIRECTION_Y[j]][x + DIRECTION_X[j]]));
        if (!joined)
            pipe.tmp |= PIPE_LEAD;
        break;
    }
    case 2:
        pipe.ctype = 2;
        pipe.life = 6;
        break;
    default:
        break;
    }
}

// Builds the waiting pipes around a built one with the phase before its own. n counts
// the occupied neighbours met so far and is what a lead pipe stores as the direction.
void BuildScan(Simulation *sim, Particle &pipe, int x, int y)
{
    const int phase = pipe.ctype;
    int n = 0;
    int eligible = 0;
    Particle *lastEligible = nullptr;
    for (int j = 0; j < 8; j++)
    {
        const int r = sim->pmap[y + DIRECTION_Y[j]][x + DIRECTION_X[j]];
        if (!r)
            continue;
        if (IsPipe(TYP(r)))
        {
            Particle &neighbour = sim->parts[ID(r)];
            if (neighbour.ctype == 1)
            {
                // Phases are handed out backwards: 2 gives 4, 4 gives 3 and 3 gives 2. Life 6 then
                // counts down to the neighbour's own scan at 3.
                neighbour.ctype = Element_PIPE::PreviousPhase(phase);
                neighbour.life = 6;
                if (pipe.tmp & PIPE_LEAD)
                {
                    // With all eight neighbours occupied, a pipe met at j = 1 stores 1 and pushes
                    // towards direction 6, back to this one. This pipe stores 6 as its back
                    // direction, which after a flip pushes towards 1.
                    neighbour.tmp |= PIPE_FIXEDOUT | (n << 10);
                    pipe.tmp |= PIPE_FIXEDBACK | ((7 - n) << 14);
                }
                eligible++;
                lastEligible = &neighbour;
            }
            else if (neighbour.ctype != Element_PIPE::NextPhase(phase))
            {
                // A neighbour in the next phase is on the side this pipe was built from, so it is
                // not counted as a way onward.
                eligible++;
                lastEligible = &neighbour;
            }
        }
        n++;
    }
    // One way onward means no branch, so that neighbour can hand out fixed directions; with
    // several, particles have to find their way at random.
    if (eligible == 1)
        lastEligible->tmp |= PIPE_LEAD;
}

// Pushes the stored particle on first, then tries one random neighbour for release or intake, so a
// pipe emptied by the push can refill in the same update.
void Flow(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount)
{
    Particle &pipe = sim->parts[i];
    // Set when a push that began at a lower index filled this pipe; its particle has already
    // moved, so one push is left out.
    if (pipe.flags & FLAG_PIPESKIP)
        pipe.flags &= ~FLAG_PIPESKIP;
    else
        Element_PIPE::MoveStoredAlong(sim, i, 0, i);
    if (!unlikeNeighbourCount)
        return;
    const int j = RandomInt() & 7;
    const int tx = x + DIRECTION_X[j], ty = y + DIRECTION_Y[j];
    if (!sim->pmap[ty][tx] && !sim->photons[ty][tx] && emptyNeighbourCount > 0)
    {
        // Release into the empty pixel.
        if (const int t = StoredType(pipe))
        {
            const int n = sim->CreatePart(-1, tx, ty, t);
            if (n >= 0)
                Element_PIPE::ReleaseStored(sim, pipe, sim->parts[n]);
        }
        return;
    }
    if (StoredType(pipe))
        return;
    const int r = sim->pmap[ty][tx] ? sim->pmap[ty][tx] : sim->photons[ty][tx];
    if (!r)
        return;
    const int t = TYP(r);
    if (sim->elements[t].Properties & MOVABLE)
    {
        if (t == PT_SOAP)
            Element_SOAP::BreakBonds(sim, ID(r));
        Element_PIPE::StoreParticle(sim->parts[ID(r)], pipe);
        sim->KillPart(ID(r));
    }
    else if (t == PT_STOR)
    {
        Particle &stor = sim->parts[ID(r)];
        // The type is range checked before it indexes the element table. A STOR uses the same
        // storage fields as a pipe, so PassStored can empty it.
        if (stor.tmp > 0 && stor.tmp < PT_NUM && sim->elements[stor.tmp].Enabled &&
            (sim->elements[stor.tmp].Properties & MOVABLE))
            Element_PIPE::PassStored(stor, pipe);
    }
}
} // namespace

int Element_PIPE::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &pipe = parts[i];
    if (!sim->elements[StoredType(pipe)].Enabled)
        pipe.tmp &= ~0xFF;
    // Requests come before the state is run, so a hold or flip takes effect in this same update.
    if (pipe.tmp & PPIP_ASK_BITS)
        ServeRequests(sim, pipe, x, y);
    switch (pipe.ctype)
    {
    case 0:
        LayBricks(sim, pipe, x, y);
        break;
    case 1:
        Wait(sim, pipe, x, y);
        break;
    case 2:
    case 3:
    case 4:
        if (pipe.tmp & PPIP_HELD)
            break;
        if (pipe.life == 3)
            BuildScan(sim, pipe, x, y);
        else
            Flow(sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount);
        break;
    default:
        break;
    }
    return 0;
}

int Element_PIPE::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    const Simulation *sim = ren ? ren->simulation : nullptr;
    const int t = StoredType(*cpart);
    if (sim && t && sim->elements[t].Enabled)
    {
        // The figures draw themselves from their records; inside a pipe they show the
        // pipe.
        if (t == PT_STKM || t == PT_STKM2 || t == PT_FIGH)
            return 0;
        const ElementGraphicsCache &cache = ren->graphicsCache[t];
        if (cache.ready)
        {
            *pixelMode = cache.pixelMode;
            *colourA = cache.colourA;
            *colourR = cache.colourR;
            *colourG = cache.colourG;
            *colourB = cache.colourB;
            *fireA = cache.fireA;
            *fireR = cache.fireR;
            *fireG = cache.fireG;
            *fireB = cache.fireB;
            return 0;
        }
        // Five fields are filled from storage; the others keep what the scratch particle held
        // before, so they say nothing about this pipe.
        Particle &scratch = ren->pipeScratchParticle;
        scratch.type = t;
        scratch.temp = cpart->temp;
        scratch.life = cpart->tmp2;
        scratch.tmp = TruncateToInt(cpart->pavg0);
        scratch.ctype = TruncateToInt(cpart->pavg1);
        // A mask of 0x3FFFFFFF needs 30 bits, but a float holds 24 exactly, so storing it rounds
        // it up to 0x40000000. This restores the full mask.
        if (t == PT_PHOT && scratch.ctype == 0x40000000)
            scratch.ctype = 0x3FFFFFFF;
        // Graphics functions such as PLNT's add to the colour they are given, so it has to start
        // from the stored element's colour, not the pipe's.
        const Element &stored = sim->elements[t];
        *colourR = (stored.Colour >> 16) & 0xFF;
        *colourG = (stored.Colour >> 8) & 0xFF;
        *colourB = stored.Colour & 0xFF;
        const ElementGraphicsFunction graphics =
            stored.Graphics ? stored.Graphics : &Element::FallbackGraphics;
        graphics(ren, &scratch, nx, ny, pixelMode, colourA, colourR, colourG, colourB, fireA, fireR, fireG,
                 fireB);
        return 0;
    }
    switch (cpart->ctype)
    {
    case 2:
        *colourR = 50, *colourG = 1, *colourB = 1;
        break;
    case 3:
        *colourR = 1, *colourG = 50, *colourB = 1;
        break;
    case 4:
        *colourR = 1, *colourG = 1, *colourB = 50;
        break;
    default:
        break;
    }
    return 0;
}

namespace
{
// The first free slot of the portal store of a PRTI's channel in direction d.
Particle *FreePortalSlot(Simulation *sim, const Particle &portal, int d)
{
    const int channel = portal.tmp < 0 ? 0 : (portal.tmp > 100 ? 100 : portal.tmp);
    for (Particle &slot : sim->portalParts[channel][d])
        if (!slot.type)
            return &slot;
    return nullptr;
}

// Whether pipe n may take the particle of a pipe of phase q.
bool CanReceive(const Particle &n, int q)
{
    // The previous phase belongs to the pipe built after this one, further from the opening. A
    // particle in phase 3 is thus kept out of 2 but may enter 3 or 4.
    return n.ctype != Element_PIPE::PreviousPhase(q) && !StoredType(n);
}

// Three tries in random directions from one draw; a try after the particle has gone
// finds the pipe empty and passes only its leftover fields.
void RandomPush(Simulation *sim, int p, int h, int o)
{
    Particle &pipe = sim->parts[p];
    const int q = pipe.ctype;
    const int px = PixelOf(pipe.x), py = PixelOf(pipe.y);
    int r = RandomInt();
    for (int attempt = 0; attempt < 3; attempt++, r >>= 3)
    {
        const int j = r & 7;
        const int entry = sim->pmap[py + DIRECTION_Y[j]][px + DIRECTION_X[j]];
        if (!entry)
            continue;
        const int n = ID(entry);
        if (IsPipe(TYP(entry)) && CanReceive(sim->parts[n], q))
        {
            Element_PIPE::PassStored(pipe, sim->parts[n]);
            if (n > o)
                sim->parts[n].flags |= FLAG_PIPESKIP;
            h++;
            // The raised h stops the recursion at two hops and also carries over to the tries
            // still left here.
            Element_PIPE::MoveStoredAlong(sim, n, h, o);
        }
        else if (TYP(entry) == PT_PRTI)
        {
            if (Particle *slot = FreePortalSlot(sim, sim->parts[n], h))
            {
                Element_PIPE::ReleaseStored(sim, pipe, *slot);
                h++;
            }
        }
    }
}
} // namespace

// Follows fixed exits in a loop and hands over to RandomPush at the first pipe without one. If the
// way is blocked or creation fails, the particle stays stored for a later update.
void Element_PIPE::MoveStoredAlong(Simulation *sim, int p, int h, int o)
{
    if (h >= 2 || !StoredType(sim->parts[p]))
        return;
    for (;;)
    {
        Particle &pipe = sim->parts[p];
        if (!(pipe.tmp & PIPE_FIXEDOUT))
        {
            RandomPush(sim, p, h, o);
            return;
        }
        const int d = 7 - ((pipe.tmp >> 10) & 7);
        const int tx = PixelOf(pipe.x) + DIRECTION_X[d], ty = PixelOf(pipe.y) + DIRECTION_Y[d];
        const int entry = sim->pmap[ty][tx];
        const int n = ID(entry);
        if (IsPipe(TYP(entry)) && CanReceive(sim->parts[n], pipe.ctype))
        {
            PassStored(pipe, sim->parts[n]);
            if (n > o)
                sim->parts[n].flags |= FLAG_PIPESKIP;
            if (++h >= 2)
                return;
            p = n;
            continue;
        }
        if (TYP(entry) == PT_PRTI)
        {
            if (Particle *slot = FreePortalSlot(sim, sim->parts[n], h))
                ReleaseStored(sim, pipe, *slot);
            return;
        }
        if (entry)
            return;
        const int created = sim->CreatePart(-1, tx, ty, StoredType(pipe));
        if (created >= 0)
            ReleaseStored(sim, pipe, sim->parts[created]);
        return;
    }
}

void Element_PIPE::StoreParticle(const Particle &source, Particle &pipe)
{
    pipe.tmp = (pipe.tmp & ~0xFF) | (source.type & 0xFF);
    pipe.temp = source.temp;
    pipe.tmp2 = source.life;
    pipe.pavg0 = float(source.tmp);
    pipe.pavg1 = float(source.ctype);
}

void Element_PIPE::ReleaseStored(Simulation *sim, Particle &source, Particle &destination)
{
    const int type = source.tmp & 0xFF;
    // A plain write: the destination is a portal slot, or a new particle that
    // CreatePart already gave this type.
    destination.type = type;
    destination.temp = source.temp;
    destination.life = source.tmp2;
    destination.tmp = TruncateToInt(source.pavg0);
    destination.ctype = TruncateToInt(source.pavg1);
    source.tmp &= ~0xFF;
    // Storage has no field for velocity, so an energy particle keeps the one already in the
    // destination and the others start at rest.
    if (!(sim->elements[type].Properties & TYPE_ENERGY))
    {
        destination.vx = 0.0f;
        destination.vy = 0.0f;
    }
    else if (type == PT_PHOT && destination.ctype == 0x40000000)
        destination.ctype = 0x3FFFFFFF;
    destination.tmp2 = 0;
    destination.flags = 0;
    destination.dcolour = 0;
}

void Element_PIPE::PassStored(Particle &source, Particle &destination)
{
    // The type byte alone marks a pipe as full, so the source's other fields may stay behind.
    // Neither pipe's life is touched, as it times the building.
    destination.tmp = (destination.tmp & ~0xFF) | (source.tmp & 0xFF);
    source.tmp &= ~0xFF;
    destination.temp = source.temp;
    destination.tmp2 = source.tmp2;
    destination.pavg0 = source.pavg0;
    destination.pavg1 = source.pavg1;
}
