#include "simulation/elements/Element_GEL.h"

#include <algorithm>
#include <cstdlib>

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_GEL::Element_GEL()
{
    Identifier = "DEFAULT_PT_GEL";
    Name = "GEL";
    Colour = 0xFF9900;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 2;
    Hardness = 20;
    Weight = 35;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Gel. A liquid with variable viscosity and heat conductivity.";
    Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;

    Element::Update = &Element_GEL::Update;
    Element::Graphics = &Element_GEL::Graphics;
}

namespace
{
// Step 2.1: one chance in q-weighted draws to take water from a wet neighbour.
void Absorb(Simulation *sim, int &water, int q, int t, int n, int nx, int ny)
{
    switch (t)
    {
    case PT_WATR:
    case PT_DSTW:
    case PT_FRZW:
        if (RandomInt() % q < 500)
        {
            water++;
            sim->KillPart(n);
        }
        break;
    case PT_SLTW:
        if (RandomInt() % q < 50)
        {
            water++;
            if (RandomInt() & 3)
                sim->KillPart(n);
            else
                sim->ChangePartType(n, nx, ny, PT_SALT);
        }
        break;
    case PT_CBNW:
        if (RandomInt() % q < 100)
        {
            water++;
            sim->ChangePartType(n, nx, ny, PT_CO2);
        }
        break;
    case PT_PSTE:
        if (RandomInt() % q < 20)
        {
            water++;
            sim->CreatePart(n, nx, ny, PT_CLST);
        }
        break;
    default:
        break;
    }
}

// Steps 2.2 and 2.3: water moves between gel and sponge, and evens out between gels.
void Trade(int &water, int t, Particle &other)
{
    if (t == PT_SPNG)
    {
        if (other.life >= 1 && water <= 99 && other.life >= water)
        {
            other.life--;
            water++;
        }
        else if (water >= 1 && other.life < water - 1)
        {
            other.life++;
            water--;
        }
    }
    else if (t == PT_GEL && other.tmp < water - 1)
    {
        other.tmp++;
        water--;
    }
}

// One neighbour's pull, noted during the exchange pass and applied after it.
struct Pull
{
    int index;
    float strength;  // 5 until the gel is full, then 0
    bool liquid;     // pulls at a tenth of the strength
    bool pulledBack; // powders and GOO move towards the gel
};
} // namespace

// The scan runs in two passes with the result of one: first the water exchanges in scan
// order, noting each neighbour's pull with the strength of that moment; then the pulls in
// the same order. The exchanges touch only tmp, life and the neighbours' types, the pulls
// only velocities, and a neighbour's position changes only by its own conversion, which
// comes before its pull either way. The second pass has no branches on the map, and the
// velocity is summed in locals and stored once.
int Element_GEL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                        Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    self.tmp = std::clamp(self.tmp, 0, 100);
    const int q = 500 + 10 * self.tmp;

    Pull pulls[24];
    int count = 0;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const int t = TYP(r);
            const int n = ID(r);
            if (self.tmp <= 99)
                Absorb(sim, self.tmp, q, t, n, x + rx, y + ry);
            Trade(self.tmp, t, parts[n]);

            // GEL, and anything that does not fall, pulls from two pixels away; the rest
            // only from one. A neighbour removed above still pulls, by its type in the map.
            const Element &element = sim->elements[t];
            if (t == PT_GEL || !element.Falldown || (std::abs(rx) < 2 && std::abs(ry) < 2))
                // tmp stays within -24..100 here, so 5 - 5 * (tmp / 100) is 0 only when full.
                pulls[count++] = {n, self.tmp == 100 ? 0.0f : 5.0f, bool(element.Properties & TYPE_LIQUID),
                                  (element.Properties & TYPE_PART) || t == PT_GOO};
        }

    float vx = self.vx, vy = self.vy;
    for (int k = 0; k < count; k++)
    {
        const Pull &pull = pulls[k];
        Particle &other = parts[pull.index];
        const float dx = self.x - other.x;
        const float dy = self.y - other.y;
        const float d = dx * dx + dy * dy;
        if (!(d > 1.5f))
            continue;
        // (d - 0.5) / (2d - 0.5) - 0.5: from -0.5 (far) towards 0 (near).
        float h = pull.strength * ((d - 0.5f) / (2.0f * d - 0.5f) - 0.5f);
        if (pull.liquid)
            h *= 0.1f;
        vx += dx * h;
        vy += dy * h;
        if (!pull.pulledBack)
            continue;
        if (pull.index == i) // a stale map may name this particle itself
        {
            vx -= dx * h;
            vy -= dy * h;
        }
        else
        {
            other.vx -= dx * h;
            other.vy -= dy * h;
        }
    }
    self.vx = vx;
    self.vy = vy;
    return 0;
}

int Element_GEL::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                          int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                          int *fireB)
{
    // The update keeps tmp within 0..100; the wide bound only keeps the products ints.
    const int water = std::clamp(cpart->tmp, -1000000, 1000000);
    *colourR = 255 + (-223 * water) / 120;
    *colourG = 186 + (-138 * water) / 120;
    *colourB = (208 * water) / 120;
    *pixelMode |= PMODE_BLUR;
    return 0;
}
