/*
 * Keeps one particle inside a solid and gives it back when a PSCN spark is near. Update scans the
 * places up to two pixels away: an empty store calls Capture on a suitable neighbour, a full one
 * calls Release. The store's own fields are the memory: tmp holds the captured type, with 0 for
 * empty, and life counts down a pause after a release. Graphics reads the same tmp to show whether
 * the store is full.
 */
#include "simulation/elements/Element_STOR.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_SOAP.h"

Element_STOR::Element_STOR()
{
    Identifier = "DEFAULT_PT_STOR";
    Name = "STOR";
    Colour = 0x50DFDF;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Storage. Captures and stores a single particle. Releases when charged with PSCN, also "
                  "passes to PIPE.";
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_STOR::Update;
    Element::Graphics = &Element_STOR::Graphics;
}

namespace
{
// Takes particle j's type and main fields into the store and removes it.
void Capture(Simulation *sim, Particle &store, int j)
{
    Particle &other = sim->parts[j];
    // The bonds are undone while j still has its record; KillPart comes last because everything
    // before it reads from that record.
    if (other.type == PT_SOAP)
        Element_SOAP::BreakBonds(sim, j);
    // The store needs its own ctype and life, so the captured values move to other fields: tmp to
    // pavg0, ctype to pavg1, life to tmp2. Release must read them back by the same mapping. A
    // float holds each whole number exactly only up to 16777216.
    store.tmp = other.type;
    store.pavg0 = float(other.tmp);
    store.temp = other.temp;
    store.pavg1 = float(other.ctype);
    store.tmp2 = other.life;
    sim->KillPart(j);
}

// Puts the stored particle back on the first free place around (x, y), below first.
void Release(Simulation *sim, Particle &store, int x, int y)
{
    // y grows downwards, so the order is the row below, the store's own row, then the row above.
    static constexpr int placesX[9] = {0, 1, -1, 0, 1, -1, 0, 1, -1};
    static constexpr int placesY[9] = {1, 1, 1, 0, 0, 0, -1, -1, -1};
    for (int k = 0; k < 9; k++)
    {
        // A negative result means nothing was created there, so the next place is tried. If all
        // nine fail, the store keeps its content and a later spark can try again.
        const int n = sim->CreatePart(-1, x + placesX[k], y + placesY[k], store.tmp & 0xFF);
        if (n < 0)
            continue;
        Particle &released = sim->parts[n];
        released.temp = store.temp;
        released.life = store.tmp2;
        // A fighter's tmp names the fighter record its creation just gave it; the stored
        // tmp named the record it gave up when captured.
        if (released.type != PT_FIGH)
            released.tmp = TruncateToInt(store.pavg0);
        released.ctype = TruncateToInt(store.pavg1);
        // Update captures only at life 0, so this pause of ten steps keeps the store from taking
        // the released particle straight back.
        store.life = 10;
        store.tmp = 0;
        return;
    }
}
} // namespace

int Element_STOR::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // The range is tested before tmp serves as an index. A number outside 0 to 255, or that of a
    // disabled element, empties the store.
    if (self.tmp < 0 || self.tmp > 255 || !sim->elements[self.tmp].Enabled)
        self.tmp = 0;
    // INT_MIN is left alone because taking one off it would overflow.
    if (self.life && !self.tmp && self.life != INT_MIN)
        self.life--;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || ID(r) >= NPART || (!rx && !ry))
                continue;
            const int rt = TYP(r);
            if (!self.tmp)
            {
                // A ctype other than 0 limits the store to that one type.
                if (!self.life && rt != PT_STOR && !(sim->elements[rt].Properties & TYPE_SOLID) &&
                    (!self.ctype || self.ctype == rt))
                    Capture(sim, self, ID(r));
            }
            else
            {
                const Particle &other = parts[ID(r)];
                // A spark given life 4, as Element_THDR does, counts only once its life has
                // dropped to 3, 2 or 1.
                if (rt == PT_SPRK && other.ctype == PT_PSCN && other.life > 0 && other.life < 4)
                    Release(sim, self, x, y);
            }
        }
    return 0;
}

int Element_STOR::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    if (cpart->tmp)
    {
        *pixelMode |= PMODE_GLOW;
        *colourR = 0x50;
        *colourG = 0xDF;
        *colourB = 0xDF;
    }
    else
    {
        *colourR = 0x20;
        *colourG = 0xAF;
        *colourB = 0xAF;
    }
    return 0;
}
