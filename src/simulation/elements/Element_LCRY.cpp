/*
 * Implements a solid that fades between dark and bright and passes the change to its neighbours.
 * The state is tmp: 0 off, 1 discharging, 2 charging, 3 on. Update moves life between 0 and 10 and
 * copies it to tmp2, the level that Graphics draws.
 */
#include "simulation/elements/Element_LCRY.h"

#include <algorithm>

#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_LCRY::Element_LCRY()
{
    Identifier = "DEFAULT_PT_LCRY";
    Name = "LCRY";
    Colour = 0x505050;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";
    Properties = TYPE_SOLID;

    HighTemperature = 1273.0f;
    HighTemperatureTransition = PT_BGLA;

    Element::Update = &Element_LCRY::Update;
    Element::Graphics = &Element_LCRY::Graphics;
}

int Element_LCRY::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    switch (self.tmp)
    {
    case 1:
        // From life 10 five updates bring it to 0, and the sixth settles the state to off.
        if (self.life < 1)
            self.tmp = 0;
        else
        {
            // An odd life would step past the end: 1 becomes 0, not -1.
            self.life = std::max(self.life - 2, 0);
            self.tmp2 = self.life;
        }
        break;
    case 2:
        if (self.life > 9)
            self.tmp = 3;
        else
        {
            // Likewise 9 stops at 10.
            self.life = std::min(self.life + 2, 10);
            self.tmp2 = self.life;
        }
        break;
    case 0:
    case 3:
        break;
    default:
        // An unknown state is reset to off and spreads nothing in this update.
        self.tmp = 0;
        self.life = 0;
        return 0;
    }
    // Read after the step above, but settling from 1 to 0 or from 2 to 3 does not change the
    // answer.
    const bool offOrDischarging = self.tmp == 0 || self.tmp == 1;
    static constexpr int offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                          {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    // Only settled neighbours are changed; those already fading are left to finish, so a change
    // travels outward as a front. Where an off and an on pixel touch, the one updated first wins.
    for (const auto &o : offsets)
    {
        const int r = pmap[y + o[1]][x + o[0]];
        if (TYP(r) != PT_LCRY)
            continue;
        Particle &q = parts[ID(r)];
        if (offOrDischarging && q.tmp == 3)
            q.tmp = 1;
        else if (!offOrDischarging && q.tmp == 0)
            q.tmp = 2;
    }
    return 0;
}

int Element_LCRY::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    const unsigned deco = cpart->dcolour;
    const int decoA = int(deco >> 24);
    const int decoR = int((deco >> 16) & 0xFF);
    const int decoG = int((deco >> 8) & 0xFF);
    const int decoB = int(deco & 0xFF);
    // When black decorations are on, only a nearly opaque, nearly black decoration counts, with
    // alpha at least 250 and each channel at most 5.
    const bool nearBlack = decoA >= 0xFA && decoR <= 5 && decoG <= 5 && decoB <= 5;
    if (ren->decorationsEnabled && decoA && (!ren->blackDecorations || nearBlack))
    {
        *colourR = decoR;
        *colourG = decoG;
        *colourB = decoB;
        // A decoration channel of 200 shows as 20 at level 0, 100 at level 8 and undimmed at 10.
        // The test also keeps the divisor at 1 or more. Undecorated crystal runs from grey 80 to
        // 180 instead.
        if (cpart->tmp2 < 10)
        {
            // In 64 bits: 10 - tmp2 overflows an int for a tmp2 near its lowest.
            const long long divisor = 10LL - cpart->tmp2;
            *colourR = int(*colourR / divisor);
            *colourG = int(*colourG / divisor);
            *colourB = int(*colourB / divisor);
        }
    }
    else
        *colourR = *colourG = *colourB = 80 + 10 * std::clamp(cpart->tmp2, -255, 10);
    *pixelMode |= NO_DECO;
    return 0;
}
