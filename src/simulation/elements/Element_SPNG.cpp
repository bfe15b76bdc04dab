/*
 * Stores water as a count in life, one unit for each particle absorbed or released. Each update
 * first soaks or squeezes, then shares with another sponge, then lets fire or heat drive off
 * steam. The drawn colour comes from the same count.
 */
#include "simulation/elements/Element_SPNG.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_SPNG::Element_SPNG()
{
    Identifier = "DEFAULT_PT_SPNG";
    Name = "SPNG";
    Colour = 0xFFBE30;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.0f;
    Loss = 0.0f;

    Flammable = 20;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Sponge, absorbs water. Is not a moving solid.";
    Properties = TYPE_SOLID;

    HighTemperature = 2730.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Update = &Element_SPNG::Update;
    Element::Graphics = &Element_SPNG::Graphics;
}

namespace
{
// Stage 1 while dry enough, unpressed and cool: soaks up water-like neighbours, the
// chance falling as the store fills.
void Absorb(Simulation *sim, Particle &self, int x, int y)
{
    // A negative store (saved or scripted) soaks like a dry sponge; the product stays
    // in range and the divisor positive.
    const int base = std::max(self.life, 0) * 10000 / 50 + 500;
    // The base is fixed before the scan: 500 when dry, 5500 at 25 units, 10300 at 49. Plain water
    // is thus taken for certain at first and about one time in twenty near the limit.
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if ((!rx && !ry) || self.life >= 50)
                continue;
            const int r = sim->pmap[y + ry][x + rx];
            switch (TYP(r))
            {
            case PT_SLTW:
                if (RandomInt() % base < 50)
                {
                    self.life++;
                    // About a quarter of the absorbed salt water leaves its salt behind, in the
                    // same particle slot.
                    if (RandomInt() % 4 == 0)
                        sim->ChangePartType(ID(r), x + rx, y + ry, PT_SALT);
                    else
                        sim->KillPart(ID(r));
                }
                break;
            case PT_WATR:
            case PT_DSTW:
            case PT_FRZW:
                if (RandomInt() % base < 500)
                {
                    self.life++;
                    sim->KillPart(ID(r));
                }
                break;
            case PT_PSTE:
                if (RandomInt() % base < 20)
                {
                    self.life++;
                    sim->CreatePart(ID(r), x + rx, y + ry, PT_CLST);
                }
                break;
            case PT_CBNW:
                if (RandomInt() % base < 100)
                {
                    self.life++;
                    sim->ChangePartType(ID(r), x + rx, y + ry, PT_CO2);
                }
                break;
            default:
                break;
            }
        }
}

// Squeezes water out into empty neighbours.
void Release(Simulation *sim, Particle &self, int x, int y)
{
    // A unit is spent only when a water particle was really made, so a failed creation loses no
    // water.
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if ((rx || ry) && self.life > 0 && !sim->pmap[y + ry][x + rx] &&
                sim->CreatePart(-1, x + rx, y + ry, PT_WATR) >= 0)
                self.life--;
}

// Evens the store out with one drier sponge nearby.
void Share(Simulation *sim, Particle &self, int x, int y)
{
    // Nine random picks from the 5 by 5 block replace a full search, so a drier sponge can be
    // missed. The sponge must lie at least two cells inside the grid, as pmap is read without a
    // range test.
    for (int attempt = 0; attempt < 9; attempt++)
    {
        const int dx = RandomInt() % 5 - 2;
        const int dy = RandomInt() % 5 - 2;
        if (!dx && !dy)
            continue;
        const int r = sim->pmap[y + dy][x + dx];
        if (TYP(r) != PT_SPNG)
            continue;
        int &store = sim->parts[ID(r)].life;
        if (store >= self.life || self.life <= 0)
            continue;
        const long long difference = (long long)self.life - store;
        // With 10 and 3 units the difference of 7 moves 3, giving 7 and 6. A difference of 1 would
        // halve to 0, so that single unit moves whole.
        const int share = difference == 1 ? 1 : int(difference / 2);
        store += share;
        self.life -= share;
        return;
    }
}
} // namespace

int Element_SPNG::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const float pressure = sim->pressure[y / CELL][x / CELL];
    // A full sponge also goes to Release, even without pressure or heat.
    if (self.life < 50 && pressure >= -3.0f && pressure <= 3.0f && self.temp <= 374.0f)
        Absorb(sim, self, x, y);
    else
        Release(sim, self, x, y);

    Share(sim, self, x, y);

    // A wet sponge dampens touching flames and boils off part of its store.
    int fires = 0;
    if (self.life > 0)
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                if (!rx && !ry)
                    continue;
                const int r = pmap[y + ry][x + rx];
                if (TYP(r) != PT_FIRE)
                    continue;
                fires++;
                int &flame = parts[ID(r)].life;
                // Weakens the flame but never below 2: a life of 150 falls to 148, and one from 3
                // to 119 loses 1.
                if (flame > 60)
                    flame -= flame / 60;
                else if (flame > 2)
                    flame--;
            }
    int puffs = 0;
    if (fires)
    {
        if (self.life > 3)
            self.life -= self.life / 3;
        // The least number of units to lose, not a cap on steam: one flame asks for 1, five ask
        // for 2.
        puffs = fires == 1 ? 1 : fires / 2;
    }
    else if (self.temp < 374.0f)
        return 0;

    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            // Empty neighbours are offered steam while the store lasts, even once puffs has passed
            // zero.
            if ((!rx && !ry) || self.life <= 0 || pmap[y + ry][x + rx])
                continue;
            const int n = sim->CreatePart(-1, x + rx, y + ry, PT_WTRV);
            if (n < 0)
                continue;
            puffs--;
            self.life--;
            // The steam takes its heat before the sponge cools: from 400, the first puff is at 400
            // and the next at 380.
            parts[n].temp = self.temp;
            self.temp -= 20.0f;
        }
    // Steam that found no room still costs water, so a sponge walled in by fire dries out too.
    if (puffs > 0)
        self.life = std::max(self.life - puffs, 0);
    return 0;
}

int Element_SPNG::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA, int *colourR,
                           int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // Darker the wetter. A saved or scripted store far outside 0..50 only darkens to the
    // same floor (or brightens past a byte), so the sums are taken in 64 bits.
    const long long darkening = 15LL * cpart->life;
    // With the constructor's colour, 10 units darken by 150: red 255 becomes 105, while green and
    // blue reach their floors of 50 and 20. From 14 units on, all three sit at their floors.
    const auto darken = [darkening](int channel, int floor)
    { return int(std::clamp<long long>(channel - darkening, floor, 1 << 16)); };
    *colourR = darken(*colourR, 50);
    *colourG = darken(*colourG, 50);
    *colourB = darken(*colourB, 20);
    return 0;
}
