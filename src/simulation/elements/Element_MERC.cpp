/*
 * Models mercury whose volume depends on temperature, with tmp counting the extra particles merged
 * into one. Update compares tmp with a ceiling that falls as the metal heats: below it neighbours
 * are swallowed, above it particles are released into empty pixels. A last step evens out tmp
 * among nearby mercury. Merging, releasing and sharing keep the total of particles plus tmp
 * constant.
 */
#include "simulation/elements/Element_MERC.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_MERC::Element_MERC()
{
    Identifier = "DEFAULT_PT_MERC";
    Name = "MERC";
    Colour = 0x736B6D;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.8f;
    Gravity = 0.3f;

    Falldown = 2;
    Hardness = 20;
    Weight = 91;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Mercury. Volume changes with temperature, Conductive.";
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC;

    Element::Update = &Element_MERC::Update;
}

namespace
{
// The most merged particles one may hold at this temperature: 10000 / (T + 1) - 1 on
// average, the fraction made up by a draw. A temperature below 0 (which the property
// tool and scripts can set) counts as 0, where the draw's divisor would otherwise be 0.
int Ceiling(float temperature)
{
    // The upper cap keeps the cast to int in range.
    const float t = temperature >= 0.0f ? std::min(temperature, 1e9f) : 0.0f;
    const int whole = int(t) + 1;
    int ceiling = int(10000.0f / (t + 1.0f) - 1.0f);
    // At 295.15, whole is 296 and the base ceiling 32; 10000 % 296 = 232, so 232 draws in 296
    // raise it to 33.
    if (RandomInt() % whole < 10000 % whole)
        ceiling++;
    return ceiling;
}
} // namespace

int Element_MERC::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const int ceiling = Ceiling(self.temp);
    // Bounds values set from outside before they are compared and shared.
    self.tmp = std::clamp(self.tmp, 0, 10000);
    if (self.tmp < ceiling)
    {
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                // The break leaves just the inner loop; the same test ends each later column at
                // once.
                if (self.tmp >= ceiling)
                    break;
                const int r = pmap[y + ry][x + rx];
                // A draw of 1 or 2 skips the neighbour, so one in three is considered for merging.
                if (TYP(r) != PT_MERC || (!rx && !ry) || RandomInt() % 3)
                    continue;
                const long long merged = (long long)self.tmp + parts[ID(r)].tmp;
                if (merged < ceiling)
                {
                    // The extra 1 counts the swallowed particle itself: 3 and 5 become 9. The
                    // strict comparison above keeps the result within the ceiling.
                    self.tmp = int(merged) + 1;
                    sim->KillPart(ID(r));
                }
            }
    }
    else if (self.tmp > ceiling)
    {
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                if (self.tmp <= ceiling)
                    break;
                if (pmap[y + ry][x + rx] || (!rx && !ry))
                    continue;
                const int j = sim->CreatePart(-1, x + rx, y + ry, PT_MERC);
                if (j < 0)
                    continue;
                // Paid for only after creation succeeded, so a failed attempt loses no mercury.
                self.tmp--;
                parts[j].temp = self.temp;
                parts[j].dcolour = self.dcolour;
                parts[j].tmp = 0;
            }
    }

    for (int k = 0; k < 4; k++)
    {
        const int rx = RandomInt() % 5 - 2;
        const int ry = RandomInt() % 5 - 2;
        if (!rx && !ry)
            continue;
        const int r = pmap[y + ry][x + rx];
        if (TYP(r) != PT_MERC)
            continue;
        Particle &other = parts[ID(r)];
        if (other.tmp >= self.tmp || self.tmp <= 0)
            continue;
        const long long difference = (long long)self.tmp - other.tmp;
        // Amounts 10 and 4 move 3 and become 7 each. A difference of 1 would halve to 0, so it
        // moves whole and the odd unit can wander.
        const int moved = difference == 1 ? 1 : int(difference / 2);
        other.tmp += moved;
        self.tmp -= moved;
    }
    return 0;
}
