/*
 * Heavy water whose volume follows its temperature. A particle stands for itself plus life further
 * units packed into it, and Capacity says how many it can hold. Update compares the two: with room
 * to spare it absorbs neighbours, and when too full it releases units as new particles. It then
 * evens out life among DEUT nearby. Graphics shows the packing as brightness.
 */
#include "simulation/elements/Element_DEUT.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "simulation/Simulation.h"
#include "simulation/Random.h"
#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_DEUT::Element_DEUT()
{
    Identifier = "DEFAULT_PT_DEUT";
    Name = "DEUT";
    Colour = 0x00153F;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 31;
    Temperature = 293.15f;
    HeatConduct = 251;

    Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
    Properties = TYPE_LIQUID | PROP_NEUTPASS;
    Element::Update = &Element_DEUT::Update;
    Element::Graphics = &Element_DEUT::Graphics;

}

namespace
{
// Pairs of x and y offsets, without the centre.
constexpr int neighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// How much extra volume the particle can hold at its temperature and in its gravity.
// A temperature below 0 counts as 0: the draw's divisor stays above 0.
int Capacity(const Simulation *sim, float temp, int x, int y)
{
    const float t = temp >= 0.0f ? temp : 0.0f;
    // The limit leaves room for the + 1 below, which would overflow at INT_MAX.
    const int whole = std::min(TruncateToInt(t), INT_MAX - 1);
    // The random extra unit makes up for the fraction lost in division. At 293 K, 10000 / 294 - 1
    // is cut to 33, and the remainder of 4 adds one more in 4 of 294 draws.
    const int base = TruncateToInt(10000.0f / (t + 1.0f) - 1.0f) +
                     (RandomInt() % (whole + 1) < 10000 % (whole + 1) ? 1 : 0);
    const int cell = (y / CELL) * XCELLS + x / CELL;
    const float field = std::fabs(sim->gravityX[cell]) + std::fabs(sim->gravityY[cell]);
    // Gravity raises the capacity: the multiplier is 1 without a field, 3 at a strength of 2, and
    // approaches 5.
    return TruncateToInt((5.0f - 8.0f / (field + 2.0f)) * float(base));
}
} // namespace

int Element_DEUT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const int capacity = Capacity(sim, self.temp, x, y);
    if (self.life < capacity)
    {
        for (const auto &n : neighbours)
        {
            if (self.life >= capacity)
                break;
            const int r = pmap[y + n[1]][x + n[0]];
            if (TYP(r) != PT_DEUT || RandomInt() % 3 != 0)
                continue;
            const Particle &q = parts[ID(r)];
            // Absorbing adds the neighbour's units plus one for the neighbour itself, so the
            // strict test never overfills. With capacity 33 and life 10, a neighbour of 22 fits
            // and gives exactly 33.
            if ((long long)q.life < (long long)capacity - self.life)
            {
                self.life += q.life + 1;
                sim->KillPart(ID(r));
            }
        }
    }
    else if (self.life > capacity)
    {
        for (const auto &n : neighbours)
        {
            if (self.life <= capacity)
                break;
            if (pmap[y + n[1]][x + n[0]] || self.life <= 0)
                continue;
            const int made = sim->CreatePart(-1, x + n[0], y + n[1], PT_DEUT);
            if (made < 0)
                continue;
            // Paid for only once the new particle exists. It starts with life 0 and stands for
            // just the unit taken here, so the total volume stays the same.
            self.life--;
            parts[made].life = 0;
            parts[made].temp = self.temp;
        }
    }
    for (int k = 0; k < 4; k++)
    {
        const int rx = RandomInt() % 5 - 2;
        const int ry = RandomInt() % 5 - 2;
        if (!rx && !ry)
            continue;
        const int r = pmap[y + ry][x + rx];
        if (TYP(r) != PT_DEUT)
            continue;
        Particle &q = parts[ID(r)];
        // Units flow only from the fuller particle to the emptier one.
        if (q.life >= self.life || self.life <= 0)
            continue;
        const long long difference = (long long)self.life - q.life;
        // Half the difference moves: 10 and 3 become 7 and 6. A difference of 1 moves whole, since
        // half of it would be 0, so single units can keep wandering.
        const int share = int(difference == 1 ? 1 : difference / 2);
        self.life -= share;
        q.life += share;
    }
    return 0;
}

int Element_DEUT::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // Up to 239 the tint leans to blue: a life of 50 adds 50, 100 and 150. Above that the particle
    // goes white and also lights the fire layer.
    const int life = cpart->life;
    if (life > 239)
    {
        *fireA = 60;
        *fireR = *colourR += 255;
        *fireG = *colourG += 255;
        *fireB = *colourB += 255;
        *pixelMode |= FIRE_ADD | PMODE_GLOW;
        return 0;
    }
    if (life > 0)
    {
        *colourR += life;
        *colourG += 2 * life;
        *colourB += 3 * life;
    }
    *pixelMode |= PMODE_BLUR;
    return 0;
}
