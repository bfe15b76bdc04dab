/*
 * Cracks quartz under sudden pressure changes and grows it from absorbed salt water. Update serves
 * both QRTZ and its broken form PQRT: it compares the cell's pressure with that of the last
 * update, takes in SLTW neighbours, then spends what it took in on new crystal or shares it with
 * nearby QRTZ. The store is tmp, where -1 marks a crystal that has stopped growing, and life holds
 * growth back after a crack.
 */
#include "simulation/elements/Element_QRTZ.h"

#include <algorithm>

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_QRTZ::Element_QRTZ()
{
    Identifier = "DEFAULT_PT_QRTZ";
    Name = "QRTZ";
    Colour = 0xAADDDD;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 3;

    Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
    Properties = TYPE_SOLID | PROP_HOT_GLOW | PROP_LIFE_DEC;

    HighTemperature = 2573.15f;
    HighTemperatureTransition = PT_LAVA;

    Element::Update = &Element_QRTZ::Update;
    Element::Graphics = &Element_QRTZ::Graphics;
}

int Element_QRTZ::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const bool broken = self.type == PT_PQRT;
    bool cracked = false;
    if (!broken)
    {
        // Colder quartz is more brittle: the pressure change it takes shrinks with its
        // temperature.
        self.pavg0 = self.pavg1;
        self.pavg1 = sim->pressure[y / CELL][x / CELL];
        const float change = self.pavg1 - self.pavg0;
        // About a sixtieth of the temperature: at 300 K a change of more than 5 cracks it, at 60 K
        // a change of more than 1.
        const float limit = self.temp * 0.33333334f * 0.05f;
        if (change > limit || change < -limit)
        {
            // On false the particle is gone, so nothing below may touch it and the caller is told
            // with 1.
            if (!Becomes(sim, i, x, y, PT_PQRT))
                return 1;
            self.life = 5;
            cracked = true;
        }
    }
    if (!cracked && self.life > 5)
        self.life = 5;
    // A finished crystal can still crack above, but from here on it neither absorbs nor grows.
    if (self.tmp == -1)
        return 0;

    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            // Each SLTW neighbour has a 1 in 500 chance per update of being absorbed, which adds
            // one unit to the store.
            if (TYP(r) == PT_SLTW && RandomInt() % 500 == 0)
            {
                sim->KillPart(ID(r));
                self.tmp++;
            }
        }

    // Growth needs something in the store, a particle nearly at rest (squared speed below 0.2) and
    // a life that has run out.
    if (self.tmp <= 0 || self.vx * self.vx + self.vy * self.vy >= 0.2f || self.life > 0)
        return 0;
    bool grown = false;
    for (int attempt = 0; attempt < 9; attempt++)
    {
        // One random number gives both the offset for sharing, up to 2 pixels away, and the pixel
        // for growing, at most 1 away.
        const int r = RandomInt() % 1023;
        const int rx = (r % 5) - 2;
        const int ry = ((r >> 3) % 5) - 2;
        if (!rx && !ry)
            continue;
        if (!grown)
        {
            const int px = x - 1 + r % 3, py = y - 1 + (r >> 3) % 3;
            if (!pmap[py][px] && self.tmp)
            {
                const int n = sim->CreatePart(-1, px, py, PT_QRTZ);
                if (n >= 0)
                {
                    // The unit is paid only once the new particle exists, so a failed creation
                    // costs nothing.
                    self.tmp--;
                    parts[n].temp = self.temp;
                    parts[n].tmp2 = self.tmp2;
                    if (broken)
                        sim->ChangePartType(i, x, y, PT_QRTZ);
                    // Half of the new crystals are finished at once. In the other half the new one
                    // may go on, and a parent that has just spent its last unit stops for good 1
                    // time in 15.
                    if (RandomInt() % 2 == 0)
                    {
                        if (self.tmp == 0 && RandomInt() % 15 == 0)
                            self.tmp = -1;
                    }
                    else
                        parts[n].tmp = -1;
                    grown = true;
                }
            }
        }
        // Hands part of the store to a neighbouring crystal that holds less.
        const int r2 = pmap[y + ry][x + rx];
        if (TYP(r2) != PT_QRTZ)
            continue;
        int &store = parts[ID(r2)].tmp;
        // Skips finished crystals. If growth has just emptied this store, no neighbour passes the
        // test, so the store cannot go below its value here.
        if (store < 0 || store >= self.tmp)
            continue;
        const int difference = self.tmp - store;
        // Stores of 7 and 2 become 5 and 4. A difference of 1 would halve to 0, so the single unit
        // moves over whole and can travel through the crystal.
        const int share = difference == 1 ? 1 : difference / 2;
        store += share;
        self.tmp -= share;
        return 0;
    }
    return 0;
}

int Element_QRTZ::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA, int *colourR,
                           int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // The shade is 0..10 when made; a saved or scripted one is held to a range that
    // keeps the sum in int range and gives the same clamped colour.
    const int shade = 16 * (std::clamp(cpart->tmp2, -100, 100) - 5);
    *colourR += shade;
    *colourG += shade;
    *colourB += shade;
    return 0;
}
