#include "simulation/elements/Element_SOAP.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_SOAP::Element_SOAP()
{
    Identifier = "DEFAULT_PT_SOAP";
    Name = "SOAP";
    Colour = 0xF5F5DC;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 35;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Soap. Creates bubbles, washes off deco color, and cures virus.";
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;

    Element::Update = &Element_SOAP::Update;
    Element::Graphics = &Element_SOAP::Graphics;
}

namespace
{
// ctype bits of the bond state.
constexpr int BUBBLE = 0x1;
constexpr int FORWARD = 0x2;  // partner in tmp
constexpr int BACKWARD = 0x4; // partner in tmp2

// At or below this a particle is frozen: it neither pops, nor is damped, nor breaks.
constexpr float FROZEN_TEMPERATURE = 248.15f;

bool InStore(int index)
{
    return index >= 0 && index < NPART;
}

bool IsSoap(const Particle *parts, int index)
{
    return InStore(index) && parts[index].type == PT_SOAP;
}

// Step 3: an open chain end breaks its partner, a ring of two breaks, and a particle
// left without both bonds leaves the bubble state.
void Pop(Simulation *sim, int i, Particle *parts)
{
    Particle &self = parts[i];
    const int bonds = self.ctype & (FORWARD | BACKWARD);
    if (bonds == FORWARD)
        Element_SOAP::BreakBonds(sim, self.tmp);
    else if (bonds == BACKWARD)
        Element_SOAP::BreakBonds(sim, self.tmp2);

    if ((self.ctype & (FORWARD | BACKWARD)) == (FORWARD | BACKWARD))
    {
        const Particle &next = parts[self.tmp];
        if ((next.ctype & (FORWARD | BACKWARD)) == (FORWARD | BACKWARD) && next.tmp == i)
            Element_SOAP::BreakBonds(sim, i);
    }
    else
        self.ctype = 0;
}

// Step 5: every free bubble particle around without a backward bond follows i.
void BondScan(int i, int x, int y, Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (TYP(r) != PT_SOAP || (!rx && !ry))
                continue;
            const int ctype = parts[ID(r)].ctype;
            if ((ctype & BUBBLE) && !(ctype & BACKWARD))
                Element_SOAP::BondPair(parts, i, ID(r));
        }
}

// Joins neighbour n to i's ring: a free bubble particle is inserted after i, a member
// of another ring (or of another part of this one) is spliced in.
void Join(int i, int n, Particle *parts)
{
    Particle &self = parts[i];
    Particle &other = parts[n];
    const int old = self.tmp;
    if (other.ctype == BUBBLE)
    {
        self.tmp = n;
        if (IsSoap(parts, old))
            parts[old].tmp2 = n;
        other.tmp2 = i;
        other.tmp = old;
        other.ctype = BUBBLE | FORWARD | BACKWARD;
    }
    else if (other.ctype == (BUBBLE | FORWARD | BACKWARD) && n != self.tmp && n != self.tmp2)
    {
        const int previous = other.tmp2;
        if (IsSoap(parts, old))
            parts[old].tmp2 = previous;
        if (IsSoap(parts, previous))
            parts[previous].tmp = old;
        other.tmp2 = i;
        self.tmp = n;
    }
}

// Step 7: a warm particle breaks on walls and on matter other than gas, GLAS and SOAP;
// SOAP is joined whether warm or frozen. The scan always runs to its end.
void ContactScan(Simulation *sim, int i, int x, int y, bool warm, Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            const int wall = sim->wallMap[(y + ry) / CELL][(x + rx) / CELL];
            if (!r && !wall)
                continue;
            const int t = TYP(r);
            if (warm)
            {
                if (wall)
                    Element_SOAP::BreakBonds(sim, i);
                else if (t == PT_SOAP)
                    Join(i, ID(r), parts);
                else if (!(sim->elements[t].Properties & TYPE_GAS) && t != PT_GLAS)
                    Element_SOAP::BreakBonds(sim, i);
            }
            else if (t == PT_SOAP)
                Join(i, ID(r), parts);
        }
}

// Steps 8 and 9: the spring to the forward partner (rest length 3), then the half-strength
// spring between the first and third particle ahead (rest length 9).
void Springs(int i, int x, int y, Particle *parts)
{
    Particle &self = parts[i];
    if (!InStore(self.tmp))
        return;
    Particle &ahead = parts[self.tmp];
    const float dx = float(x) - ahead.x;
    const float dy = float(y) - ahead.y;
    const float h = 9.0f / (dx * dx + dy * dy + 9.0f) - 0.5f;
    ahead.vx -= dx * h;
    ahead.vy -= dy * h;
    self.vx += dx * h;
    self.vy += dy * h;

    if ((ahead.ctype & (BUBBLE | FORWARD)) != (BUBBLE | FORWARD) || !InStore(ahead.tmp))
        return;
    const Particle &second = parts[ahead.tmp];
    if ((second.ctype & (BUBBLE | FORWARD)) != (BUBBLE | FORWARD) || !InStore(second.tmp))
        return;
    Particle &third = parts[second.tmp];
    const float ex = third.x - ahead.x;
    const float ey = third.y - ahead.y;
    const float k = 81.0f / (ex * ex + ey * ey + 81.0f) - 0.5f;
    ahead.vx -= 0.5f * ex * k;
    ahead.vy -= 0.5f * ey * k;
    third.vx += 0.5f * ex * k;
    third.vy += 0.5f * ey * k;
}

// Step 12 for one neighbour: every byte of its decoration fades by 0.85.
void Wash(Particle &neighbour)
{
    unsigned &dcolour = neighbour.dcolour;
    if (!dcolour)
        return;
    unsigned washed = 0;
    for (int shift = 0; shift < 32; shift += 8)
        washed |= unsigned(float((dcolour >> shift) & 0xFF) * 0.85f) << shift;
    dcolour = washed;
}

// Step 12: the decoration of every non-SOAP neighbour fades.
void WashDecoration(int x, int y, Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (r && TYP(r) != PT_SOAP && (rx || ry))
                Wash(parts[ID(r)]);
        }
}

// Steps 11 and 12 of free SOAP in one scan (the drag writes only velocities, the wash only
// decorations, so the result is that of two): the OIL beside it moves with it, and the
// decoration of every non-SOAP neighbour fades.
void DragOilAndWash(int i, int x, int y, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || TYP(r) == PT_SOAP || (!rx && !ry))
                continue;
            Particle &neighbour = parts[ID(r)];
            if (TYP(r) == PT_OIL)
            {
                const float vx = (self.vx * 0.5f + neighbour.vx) * 0.5f;
                const float vy = ((self.vy - 0.1f) * 0.5f + neighbour.vy) * 0.5f;
                neighbour.vx = self.vx = vx;
                neighbour.vy = self.vy = vy;
            }
            Wash(neighbour);
        }
}
} // namespace

int Element_SOAP::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (!(self.ctype & BUBBLE))
    {
        // Free soap: stirred air starts a bubble; OIL is dragged along and decoration washed.
        const float pressure = sim->pressure[y / CELL][x / CELL];
        if (pressure > 0.5f || pressure < -0.5f)
        {
            self.ctype = BUBBLE;
            self.life = 10;
        }
        DragOilAndWash(i, x, y, parts, pmap);
        return 0;
    }

    if (!InStore(self.tmp) || !InStore(self.tmp2))
    {
        self.ctype = 0;
        self.tmp = 0;
        self.tmp2 = 0;
        return 0;
    }
    const bool warm = self.temp > FROZEN_TEMPERATURE;
    if (warm && self.life <= 0)
        Pop(sim, i, parts);
    if (warm)
    {
        self.vy = (self.vy - 0.1f) * 0.5f;
        self.vx *= 0.5f;
    }
    if (!(self.ctype & FORWARD))
        BondScan(i, x, y, parts, pmap);
    else if (self.life <= 0)
        ContactScan(sim, i, x, y, warm, parts, pmap);
    if (self.ctype & FORWARD)
        Springs(i, x, y, parts);
    WashDecoration(x, y, parts, pmap);
    return 0;
}

int Element_SOAP::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *pixelMode |= PMODE_BLUR | EFFECT_LINES;
    return 1;
}

void Element_SOAP::BondPair(Particle *parts, int a, int b)
{
    Particle &first = parts[a];
    Particle &second = parts[b];
    if (!(second.ctype & BACKWARD))
    {
        second.tmp2 = a;
        second.ctype |= BACKWARD;
        first.tmp = b;
        first.ctype |= FORWARD;
    }
    else if (!(second.ctype & FORWARD))
    {
        second.tmp = a;
        second.ctype |= FORWARD;
        first.tmp2 = b;
        first.ctype |= BACKWARD;
    }
}

void Element_SOAP::BreakBonds(Simulation *sim, int i)
{
    Particle *parts = sim->parts;
    if (parts[i].ctype & 2)
    {
        const int next = parts[i].tmp;
        if (next >= 0 && next < NPART && parts[next].type == PT_SOAP && (parts[next].ctype & 4))
            parts[next].ctype &= ~4;
    }
    if (parts[i].ctype & 4)
    {
        const int previous = parts[i].tmp2;
        if (previous >= 0 && previous < NPART && parts[previous].type == PT_SOAP && (parts[previous].ctype & 2))
            parts[previous].ctype &= ~2;
    }
    parts[i].ctype = 0;
}
