/*
 * Coal: a solid that burns slowly, crumbles under pressure and shows how hot it has been. Update
 * runs two separate countdowns: life for burning, which ends in fire, and tmp for crumbling, which
 * ends in BCOL. It also stores the highest temperature reached in tmp2. Graphics reads tmp2 for
 * the lasting grey and the present temperature for the red glow.
 */
#include "simulation/elements/Element_COAL.h"

#include <algorithm>
#include <cmath>

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_COAL::Element_COAL()
{
    Identifier = "DEFAULT_PT_COAL";
    Name = "COAL";
    Colour = 0x222222;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 20;
    PhotonReflectWavelengths = 0x0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 200;

    Description = "Coal, Burns very slowly. Gets red when hot.";
    Properties = TYPE_SOLID;

    Element::Update = &Element_COAL::Update;
    Element::Graphics = &Element_COAL::Graphics;
}

int Element_COAL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // A life of 100 or more means unlit. Once it is below 100 it drops by one per step, so coal
    // lit at 99 burns for 99 steps and turns to fire on the next.
    if (self.life <= 0)
    {
        sim->CreatePart(i, x, y, PT_FIRE);
        return 1;
    }
    if (self.life < 100)
    {
        // Burning: sheds a flame into the 3 by 3 square.
        self.life--;
        // Two separate statements fix the order of the draws, which C++ would leave open between
        // the arguments of one call.
        const int r1 = RandomInt();
        const int r2 = RandomInt();
        sim->CreatePart(-1, x - 1 + r2 % 3, y - 1 + r1 % 3, PT_FIRE);
    }
    // Crumbling is kept to COAL itself; another type run through this function would burn the same
    // way but not crumble.
    if (self.type == PT_COAL)
    {
        // Pressure starts a countdown that crumbles the coal whatever the pressure does
        // afterwards.
        if (sim->pressure[y / CELL][x / CELL] > 4.3f && self.tmp > 40)
            self.tmp = 39;
        else
        {
            // A tmp of exactly 40 neither starts nor continues the countdown. From 39 it takes 39
            // steps to reach 0.
            if (self.tmp > 0 && self.tmp < 40)
                self.tmp--;
            // Tested after the decrement, so the step that reaches 0 also makes the BCOL.
            if (self.tmp <= 0)
            {
                sim->CreatePart(i, x, y, PT_BCOL);
                return 1;
            }
        }
    }
    // The record only rises, in whole kelvins: 400.7 K is stored as 400 and stays there when the
    // coal cools.
    if (float(self.tmp2) < self.temp)
        self.tmp2 = TruncateToInt(self.temp);
    return 0;
}

int Element_COAL::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA, int *colourR,
                           int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // Lighter grey for the hottest temperature ever reached; a red glow while hot.
    const float lightened = float(*colourR) + (float(cpart->tmp2) - 295.15f) * 0.33333334f;
    // The upper limit is tested before the conversion, so a huge tmp2 never reaches it. From a red
    // of 34, a tmp2 of 595 gives 133; the green channel is the lower limit.
    const int grey = std::max(lightened >= 170.0f ? 170 : TruncateToInt(lightened), *colourG);
    *colourR = *colourG = *colourB = grey;
    if (cpart->temp > 395.15f)
    {
        if (cpart->temp <= 595.15f)
        {
            // Runs from 0 to 200, over which the red term climbs to about 215 and meets the
            // constants of the branch below.
            const int t = int(cpart->temp - 395.15f);
            *colourR = int(*colourR + 226 * std::sin(0.006283 * t));
            *colourG = int(*colourG + 34 * std::sin(0.02858765 * t + 3.14));
            *colourB = int(*colourB + 64 * std::sin(0.01394826 * t + 3.14));
        }
        else
        {
            // The same sums at t = 200.
            *colourR = int(*colourR + 214.93618424443196);
            *colourG = int(*colourG + 18.26864416365668);
            *colourB = int(*colourB + -22.157744159334268);
        }
    }
    return 0;
}
