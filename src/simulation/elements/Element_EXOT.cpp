/*
 * Runs the reactions of EXOT with its neighbours and picks its drawing colours. An update first
 * scans the 5 × 5 block, where the particle may be removed or converted, then steps the tmp
 * counter, drains and shares the tmp2 charge, and last handles the PT_PROT and cold states. A step
 * that removes the particle or changes its type returns 1 at once, because the later steps would
 * work on something that is no longer EXOT. Graphics reads the same tmp, tmp2, life and
 * temperature, so a change to their ranges also shows on screen.
 */
#include "simulation/elements/Element_EXOT.h"

#include <cmath>

#include "graphics/Renderer.h"
#include "common/FloatConversion.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_EXOT::Element_EXOT()
{
    Identifier = "DEFAULT_PT_EXOT";
    Name = "EXOT";
    Colour = 0x247BFE;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.95f;
    Loss = 0.8f;
    Gravity = 0.15f;
    HotAir = 0.0003f;

    Falldown = 2;
    Hardness = 2;
    Weight = 46;
    Temperature = 293.15f;
    HeatConduct = 250;

    Description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Element::Update = &Element_EXOT::Update;
    Element::Graphics = &Element_EXOT::Graphics;
    GraphicsUseRendererState = true; // the flicker draws from the renderer's stream

}

namespace
{
// Types an excited EXOT never takes on.
bool KeepsOwnType(int type)
{
    // PT_EXOT is in the list so that a neighbour of its own kind does not make an excited particle
    // create itself anew.
    switch (type)
    {
    case PT_BREC:
    case PT_EXOT:
    case PT_CLNE:
    case PT_DMND:
    case PT_PRTO:
    case PT_PRTI:
    case PT_VOID:
    case PT_PCLN:
    case PT_WARP:
    case PT_NBHL:
        return true;
    default:
        return false;
    }
}

// The generator of drawings made without a renderer; the simulation stream is never
// drawn from by graphics.
RandomGenerator &DrawingRandom()
{
    // One per thread, so drawing threads share no state here and need no lock; each starts from
    // the same seed.
    thread_local RandomGenerator generator(0x3C07u);
    return generator;
}

// Moves half the difference of charge (1 for a difference of 1) to one EXOT with
// less, tried up to eight times at random within two pixels.
void ShareCharge(Simulation *sim, Particle &self, int x, int y)
{
    for (int k = 0; k < 8; k++)
    {
        const int rx = RandomInt() % 5 - 2;
        const int ry = RandomInt() % 5 - 2;
        // A draw of (0, 0) uses up one of the eight tries.
        if (!rx && !ry)
            continue;
        const int r = sim->pmap[y + ry][x + rx];
        if (TYP(r) != PT_EXOT)
            continue;
        Particle &q = sim->parts[ID(r)];
        // The other must hold strictly less, which keeps the difference at 1 or more; a negative
        // charge is left alone.
        if (q.tmp2 < 0 || q.tmp2 >= self.tmp2)
            continue;
        const int difference = self.tmp2 - q.tmp2;
        // Charges of 300 and 101 differ by 199 and move 99, leaving 201 and 200. A difference of 1
        // would halve to 0, so there the whole unit moves and the two swap values.
        const int share = difference == 1 ? 1 : difference / 2;
        self.tmp2 -= share;
        q.tmp2 += share;
        return;
    }
}
} // namespace

int Element_EXOT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // The reads have no bounds test: (x, y) must lie at least two pixels inside the area.
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int t = TYP(r);
            Particle &q = parts[ID(r)];
            if (t == PT_WARP)
            {
                if (q.tmp2 > 2000 && RandomInt() % 100 == 0)
                    self.tmp2 += 100;
            }
            else if (t == PT_EXOT)
            {
                if (q.ctype == PT_PROT)
                    self.ctype = PT_PROT;
                // Only a life of exactly 1500 spreads. Once set here, it already counts in the
                // conversion test for the neighbours still to come in this scan.
                if (q.life == 1500 && RandomInt() % 1000 == 0)
                    self.life = 1500;
            }
            else if (t == PT_LAVA)
            {
                if (q.ctype == PT_GOLD || q.ctype == PT_TTAN)
                {
                    if (RandomInt() % 10 == 0)
                    {
                        // The lava stays lava and takes PT_VIBR as its content, at the cost of
                        // this EXOT.
                        q.ctype = PT_VIBR;
                        sim->KillPart(i);
                        return 1;
                    }
                }
                else if (q.ctype == PT_VIBR && RandomInt() % 1000 == 0)
                {
                    sim->KillPart(i);
                    return 1;
                }
            }
            // A refused conversion (a figure that cannot be made) leaves the EXOT as it is.
            if (self.tmp > 245 && self.life > 1337 && !KeepsOwnType(t) && sim->CreatePart(i, x, y, t) >= 0)
                return 1;
        }

    const int counter = self.tmp;
    // Runs from 250 down to 1 and back to 250. Conversion in the scan needs tmp above 245, so it
    // is possible on only a few updates of each round.
    self.tmp = counter < 2 || counter > 251 ? 250 : counter - 1;

    float &pressure = sim->pressure[y / CELL][x / CELL];
    self.tmp2 = self.tmp2 > 1 ? self.tmp2 - 1 : 1;
    if (self.tmp2 <= 6000)
    {
        // A charge of 1600 adds 0.01 of pressure per update.
        if (self.life <= 1000)
            pressure += float(self.tmp2) * 6.25e-06f;
    }
    else
    {
        // Draining comes first: 6001 falls to 6000 and stays within the limit, while 6002 falls to
        // 6001 and jumps to 10000 here. With life above 1000 the particle keeps that charge and is
        // not changed at this point.
        self.tmp2 = 10000;
        if (self.life <= 1000)
        {
            sim->ChangePartType(i, x, y, PT_WARP);
            return 1;
        }
    }
    // Unlike the change above, this one ignores life; the pressure tested includes what was just
    // added.
    if (pressure > 200.0f && self.temp > 9000.0f && self.tmp2 > 200)
    {
        self.tmp2 = 6000;
        sim->ChangePartType(i, x, y, PT_WARP);
        return 1;
    }
    if (self.tmp2 > 100)
        ShareCharge(sim, self, x, y);

    if (self.ctype == PT_PROT)
    {
        // Loses one degree per update, then turns into PT_CFLM once below 50. If that is refused
        // the EXOT stays and may try again on its next update. Both ways out skip the cold branch
        // below.
        if (self.temp >= 50.0f)
        {
            self.temp -= 1.0f;
            return 0;
        }
        return sim->CreatePart(i, x, y, PT_CFLM) >= 0 ? 1 : 0;
    }
    if (self.temp < 273.15f)
    {
        self.vx = 0.0f;
        self.vy = 0.0f;
        pressure -= 0.01f;
        // A second step on top of the one above, so a cold EXOT goes through its round twice as
        // fast.
        self.tmp--;
    }
    return 0;
}

int Element_EXOT::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    const int ti = TruncateToInt(cpart->temp);
    const int tmp = cpart->tmp;
    if (cpart->life <= 1000)
    {
        RandomGenerator &random = ren ? ren->randomStream : DrawingRandom();
        // The chance of a flash grows with the charge: none at tmp2 1, 250 in 1000 at 251, certain
        // from 1001. The subtraction is done in 64 bits so that it cannot overflow.
        if ((long long)(random.Next() % 1000) < (long long)cpart->tmp2 - 1)
        {
            const float f = float(cpart->tmp2) * 0.04045f;
            *colourR = TruncateToInt(std::sin(double(f + 4.0f)) * 127.0 + 150.0);
            *colourG = TruncateToInt(std::sin(double(f + 6.0f)) * 127.0 + 150.0);
            *colourB = TruncateToInt(std::sin(double(f + 8.0f)) * 127.0 + 150.0);
            *fireA = 100;
            *fireR = *fireG = *fireB = 0;
            *pixelMode |= PMODE_FLAT | PMODE_FLARE;
            return 0;
        }
        const double f = double(tmp) * 10.0 / 17.0;
        const float d = float(ti) * 0.00045f;
        *colourR = TruncateToInt(f + std::sin(double(d + 4.0f)) * 127.0);
        *colourG = TruncateToInt(f + std::sin(double(d + 6.0f)) * 127.0);
        *colourB = TruncateToInt(f + std::sin(double(d + 8.0f)) * 127.0);
    }
    else
    {
        // One sine for all three channels gives a grey that pulses with temperature; at tmp 250 it
        // swings around 166.
        const float d = float(ti) * 0.013f;
        *colourR = *colourG = *colourB =
            TruncateToInt(std::sin(double(d + 6.0f)) * 127.0 + double(tmp) * 10.0 / 29.0 + 80.0);
    }
    *colourA = *fireA = tmp / 6;
    *fireR = *colourR;
    *fireG = *colourG;
    *fireB = *colourB;
    *pixelMode |= FIRE_ADD | PMODE_BLUR;
    return 0;
}
