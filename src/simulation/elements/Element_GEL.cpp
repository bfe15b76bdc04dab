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
void Absorb(Simulation *sim, Particle &self, int q, int t, int n, int nx, int ny)
{
    switch (t)
    {
    case PT_WATR:
    case PT_DSTW:
    case PT_FRZW:
        if (RandomInt() % q < 500)
        {
            self.tmp++;
            sim->KillPart(n);
        }
        break;
    case PT_SLTW:
        if (RandomInt() % q < 50)
        {
            self.tmp++;
            if (RandomInt() & 3)
                sim->KillPart(n);
            else
                sim->ChangePartType(n, nx, ny, PT_SALT);
        }
        break;
    case PT_CBNW:
        if (RandomInt() % q < 100)
        {
            self.tmp++;
            sim->ChangePartType(n, nx, ny, PT_CO2);
        }
        break;
    case PT_PSTE:
        if (RandomInt() % q < 20)
        {
            self.tmp++;
            sim->CreatePart(n, nx, ny, PT_CLST);
        }
        break;
    default:
        break;
    }
}

// Steps 2.2 and 2.3: water moves between gel and sponge, and evens out between gels.
void Trade(Particle &self, int t, Particle &other)
{
    if (t == PT_SPNG)
    {
        if (other.life >= 1 && self.tmp <= 99 && other.life >= self.tmp)
        {
            other.life--;
            self.tmp++;
        }
        else if (self.tmp >= 1 && other.life < self.tmp - 1)
        {
            other.life++;
            self.tmp--;
        }
    }
    else if (t == PT_GEL && other.tmp < self.tmp - 1)
    {
        other.tmp++;
        self.tmp--;
    }
}
} // namespace

int Element_GEL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                        Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    self.tmp = std::clamp(self.tmp, 0, 100);
    const int q = 500 + 10 * self.tmp;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const int t = TYP(r);
            const int n = ID(r);
            Particle &other = parts[n];
            if (self.tmp <= 99)
                Absorb(sim, self, q, t, n, x + rx, y + ry);
            Trade(self, t, other);

            // The pull towards the neighbour: full strength until the gel is full, a tenth
            // towards liquids; powders and GOO are pulled back. A neighbour removed above
            // still pulls, by its type in the map.
            const float dx = self.x - other.x;
            const float dy = self.y - other.y;
            const float d = dx * dx + dy * dy;
            const Element &element = sim->elements[t];
            if (d > 1.5f && (t == PT_GEL || !element.Falldown || (std::abs(rx) < 2 && std::abs(ry) < 2)))
            {
                float h = float(5 - 5 * (self.tmp / 100)) * ((d - 0.5f) / (2.0f * d - 0.5f) - 0.5f);
                if (element.Properties & TYPE_LIQUID)
                    h *= 0.1f;
                self.vx += dx * h;
                self.vy += dy * h;
                if ((element.Properties & TYPE_PART) || t == PT_GOO)
                {
                    other.vx -= dx * h;
                    other.vy -= dy * h;
                }
            }
        }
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
