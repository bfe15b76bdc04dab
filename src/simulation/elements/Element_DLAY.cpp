/*
 * A conductor that passes a spark on after a delay set by its temperature. A PSCN spark loads life
 * with the delay, Update counts it down, and NSCN nearby is sparked when it runs out. Touching
 * DLAY particles copy the count from one another, so that a connected block acts as one. Graphics
 * brightens the particle by the share of the delay still left.
 */
#include "simulation/elements/Element_DLAY.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_DLAY::Element_DLAY()
{
    Identifier = "DEFAULT_PT_DLAY";
    Name = "DLAY";
    Colour = 0x753590;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 277.15f;
    HeatConduct = 0;

    Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";
    Properties = TYPE_SOLID;

    Element::Update = &Element_DLAY::Update;
    Element::Graphics = &Element_DLAY::Graphics;
}

int Element_DLAY::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // Kept from before the countdown, because a life of 0 afterwards could mean either idle or
    // just run out. Only a start at 1 marks the step that must fire.
    const int startLife = self.life;
    if (self.life > 0)
        self.life--;
    // The floor comes before the scan so that a delay loaded there is at least 1: 274.15 - 272.65
    // is 1.5, cut to 1.
    if (self.temp <= 274.15f)
        self.temp = 274.15f;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            // INSL between the two particles cuts the link, for sparks and for shared counts
            // alike.
            if (!r || sim->TypeBetween(i, ID(r), PT_INSL) == PT_INSL)
                continue;
            const int n = ID(r);
            Particle &q = parts[n];
            switch (TYP(r))
            {
            case PT_SPRK:
                // A running delay is not restarted. At the starting 277.15 K the delay is 4 steps;
                // in general it is the temperature in Celsius, rounded.
                if (self.life == 0 && q.life >= 1 && q.life <= 3 && q.ctype == PT_PSCN)
                    self.life = TruncateToInt(self.temp - 272.65);
                break;
            // The correction by one keeps both counts equal at the end of the frame. A count of 4
            // is given to a later particle as 5, which its own update brings down to 4. The clamps
            // keep extreme counts within int.
            case PT_DLAY:
                // Particles later in the loop have not counted down yet this frame.
                if (self.life == 0 && q.life != 0)
                    self.life = int(std::max<long long>(q.life - (n > i ? 1LL : 0LL), INT_MIN));
                else if (self.life != 0 && q.life == 0)
                    q.life = int(std::min<long long>(self.life + (n > i ? 1LL : 0LL), INT_MAX));
                break;
            case PT_NSCN:
                if (startLife == 1)
                    sim->CreatePart(-1, x + rx, y + ry, PT_SPRK);
                break;
            default:
                break;
            }
        }
    return 0;
}

int Element_DLAY::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // A delay at 273.15 K (cooled while paused) divides by 0, and one a little above it
    // gives a quotient past any int; such a quotient adds nothing.
    const float share = float(cpart->life) / (cpart->temp - 273.15f) * 100.0f;
    // Casting a float outside the int range is undefined, so the range is tested first. The bound
    // is the largest float below 2 to the power 31.
    if (std::isfinite(share) && share > -2147483520.0f && share < 2147483520.0f)
    {
        // A fresh delay of 4 at 277.15 K adds about 100 to each channel, and 25 less with each
        // step.
        const int add = int(share);
        *colourR += add;
        *colourG += add;
        *colourB += add;
    }
    return 0;
}
