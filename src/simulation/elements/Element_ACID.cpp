/*
 * Lets acid eat its surroundings, using life as its strength. Update first scans the 5 × 5 block
 * and reacts by neighbour type: explosives may ignite, WTRV may make it caustic, cloners are
 * spared, and the rest dissolve by chance according to Hardness. It then evens out strength with
 * nearby acid. Update returns 1 as soon as the acid is removed or fails to change type, so nothing
 * more is done with that particle.
 */
#include "simulation/elements/Element_ACID.h"

#include <algorithm>

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_ACID::Element_ACID()
{
    Identifier = "DEFAULT_PT_ACID";
    Name = "ACID";
    Colour = 0xED55FF;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Flammable = 40;
    Hardness = 0;
    PhotonReflectWavelengths = 0x1FE001FE;
    Weight = 10;
    Temperature = 295.15f;
    HeatConduct = 34;

    Description = "Dissolves almost everything.";
    Properties = TYPE_LIQUID | PROP_DEADLY;

    Element::Update = &Element_ACID::Update;
    Element::Graphics = &Element_ACID::Graphics;
}

namespace
{
bool IsExplosive(int type)
{
    return type == PT_GUNP || type == PT_NITR || type == PT_PLEX || type == PT_RBDM || type == PT_LRBD;
}

// Moves strength towards a weaker acid particle: one unit when they differ by one,
// else half the difference (the two never cross).
void ShareStrength(Particle &self, Particle &other)
{
    // Only the stronger side gives, so a pair with equal life is left alone.
    if (other.life >= self.life || self.life <= 0)
        return;
    const long long difference = (long long)self.life - other.life;
    // Plain halving would give 0 for a difference of 1, hence the special case. With 100 and 41
    // the difference is 59, 29 units move, and the two end at 71 and 70.
    const int moved = difference == 1 ? 1 : int(difference / 2);
    other.life += moved;
    self.life -= moved;
}
} // namespace

int Element_ACID::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            const int t = TYP(r);
            if (!r || t == PT_ACID || t == PT_CAUS || (!rx && !ry))
                continue;
            const int n = ID(r);
            if (IsExplosive(t))
            {
                const bool burning = Becomes(sim, i, x, y, PT_FIRE);
                if (burning)
                    self.life = 4;
                if (Becomes(sim, n, x + rx, y + ry, PT_FIRE))
                    parts[n].life = 4;
                // The neighbour is handled before this return, so it can still catch fire when the
                // acid itself could not.
                if (!burning)
                    return 1;
            }
            else if (t == PT_WTRV)
            {
                if (RandomInt() % 250 == 0)
                {
                    const bool caustic = Becomes(sim, i, x, y, PT_CAUS);
                    if (caustic)
                        self.life = 25 + RandomInt() % 50;
                    sim->KillPart(n);
                    if (!caustic)
                        return 1;
                }
            }
            else if (t == PT_CLNE || t == PT_PCLN)
            {
                if (self.life <= 50)
                {
                    sim->KillPart(i);
                    return 1;
                }
            }
            else
            {
                const int hardness = sim->elements[t].Hardness;
                // Hardness is the chance in a thousand for each scan: 50 means 5 percent, and 0
                // never dissolves.
                if (RandomInt() % 1000 < hardness)
                {
                    // The limit here is below 50, while the failed roll further down also removes
                    // acid at exactly 50. Acid at 50 can therefore dissolve one more neighbour and
                    // drop to 49.
                    if (self.life < 50)
                    {
                        sim->KillPart(i);
                        return 1;
                    }
                    // Glass between the two keeps the acid off.
                    if (sim->TypeBetween(i, n, PT_GLAS) != PT_GLAS)
                    {
                        self.life--;
                        // Softer targets release more heat: hardness 10 adds 350 degrees, and from
                        // 60 upwards the maximum with 0 prevents cooling.
                        self.temp += float(std::max(0, (60 - hardness) * 7));
                        sim->KillPart(n);
                    }
                }
                else if (self.life <= 50)
                {
                    sim->KillPart(i);
                    return 1;
                }
            }
        }

    // Two random picks from the same block replace a full scan, and one that hits the centre is
    // wasted.
    for (int k = 0; k < 2; k++)
    {
        const int rx = RandomInt() % 5 - 2;
        const int ry = RandomInt() % 5 - 2;
        if (!rx && !ry)
            continue;
        const int r = pmap[y + ry][x + rx];
        if (TYP(r) == PT_ACID)
            ShareStrength(self, parts[ID(r)]);
    }
    return 0;
}

int Element_ACID::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    const int life = std::min(cpart->life, 75);
    // Brightness rises only above a life of 49: 50 gives 3, and the cap at 75 gives 78, which adds
    // 312 to red.
    const int s = life > 49 ? 3 * (life - 49) : 1;
    *colourR += 4 * s;
    *colourG += s;
    *colourB += 2 * s;
    *pixelMode |= PMODE_BLUR;
    return 0;
}
