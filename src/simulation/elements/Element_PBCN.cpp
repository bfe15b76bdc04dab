/*
 * Runs a powered clone that can break. High pressure starts a countdown in tmp2 that ends in the
 * particle's removal, while life holds the power state and ctype the learned type. Learning and
 * cloning are borrowed from PCLN, and switching from PUMP.
 */
#include "simulation/elements/Element_PBCN.h"

#include <algorithm>
#include <climits>

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PCLN.h"
#include "simulation/elements/Element_PUMP.h"

Element_PBCN::Element_PBCN()
{
    Identifier = "DEFAULT_PT_PBCN";
    Name = "PBCN";
    Colour = 0x3B1D0A;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.97f;
    Loss = 0.5f;

    Hardness = 12;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Powered breakable clone.";
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;

    Element::Update = &Element_PBCN::Update;
    Element::Graphics = &Element_PBCN::Graphics;
}

int Element_PBCN::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const int cx = x / CELL;
    const int cy = y / CELL;
    // Zero means unbroken, so the countdown is drawn only once and goes on even if the pressure
    // falls again. A draw of 80 is down to 79 by the end of this update.
    if (!self.tmp2 && sim->pressure[cy][cx] > 4.0f)
        self.tmp2 = 80 + RandomInt() % 40;
    if (self.tmp2)
    {
        // Once cracked, the particle gathers a tenth of the air's velocity each frame and is
        // carried off.
        self.vx += 0.1f * sim->velocityX[cy][cx];
        self.vy += 0.1f * sim->velocityY[cy][cx];
        // A saved negative countdown runs on down, never past the lowest int.
        if (self.tmp2 != INT_MIN)
            self.tmp2--;
        if (!self.tmp2)
        {
            sim->KillPart(i);
            return 1;
        }
    }
    if (Element_PCLN::NeedsLearning(sim, self))
        Element_PCLN::Learn(sim, i, x, y);
    // Life 10 is fully on and stays there; 1 to 9 is switching off and counts down to 0 without
    // cloning.
    if (self.life == 10)
    {
        Element_PUMP::SwitchBlock(sim, i, x, y);
        // Tested again because learning may have found nothing to copy.
        if (Element_PCLN::CanClone(sim, self))
            Element_PCLN::Clone(sim, i, x, y);
    }
    else if (self.life > 0)
        self.life--;
    return 0;
}

// A life of 10 adds 100 to red and 50 to green, and a life of 5 half as much; blue is untouched.
int Element_PBCN::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Lives from saves may be any int; below -255 every colour ends at 0 all the same.
    const int l = std::clamp(cpart->life, -255, 10);
    *colourR += 10 * l;
    *colourG += 5 * l;
    return 0;
}
