/*
 * A ray emitter that lays a line of particles when sparked. Update has two phases: without a
 * usable ctype it learns a type and temperature from its neighbours, and with one it looks for
 * fresh sparks and calls Shoot for each. Shoot walks away from the spark pixel by pixel until the
 * count is used up, something stops it or the field ends. The conductor under the spark decides
 * how the beam treats obstacles: INWR tries to create in occupied pixels too, PSCN clears them,
 * INST passes over them, and others stop.
 */
#include "simulation/elements/Element_CRAY.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FILT.h"
#include "simulation/elements/Element_PHOT.h"

Element_CRAY::Element_CRAY()
{
    Identifier = "DEFAULT_PT_CRAY";
    Name = "CRAY";
    Colour = 0xBBFF00;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description =
        "Particle Ray Emitter. Creates a beam of particles set by its ctype, with a range set by tmp.";
    Properties = TYPE_SOLID;

    Element::Update = &Element_CRAY::Update;
}

namespace
{
// Opaque black is not 0, so it stays distinct from the 0 that means no colour has been picked up.
constexpr int BlackDecoration = int(0xFF000000u);

// One beam of CRAY i at (x, y) along (a, b), fired by a spark on conductor ct.
void Shoot(Simulation *sim, int i, int x, int y, int a, int b, int ct)
{
    const Particle &self = sim->parts[i];
    // In 64 bits: a saved negative count runs down for the whole beam.
    long long count = self.tmp ? self.tmp : 255;
    int colour = 0;
    // In 64 bits: a saved tmp2 may be any int.
    const long long skip = (long long)self.tmp2 + 1;
    // The start lies tmp2 + 1 steps out: with x 100, a 1 and tmp2 3 the beam begins at 104.
    long long sx = x + a * skip;
    long long sy = y + b * skip;
    // The bounds are tested on the 64-bit values, so the narrowing below cannot lose anything.
    for (; sx >= 0 && sx < XRES && sy >= 0 && sy < YRES; sx += a, sy += b)
    {
        const int nx = int(sx);
        const int ny = int(sy);
        const int r = sim->pmap[ny][nx];
        if (!sim->WallBlocks(nx, ny, self.ctype & 0xFF) && (!r || ct == PT_INWR))
        {
            const int n = sim->CreatePart(-1, nx, ny, self.ctype & 0xFF, self.ctype >> 8);
            // A refused particle costs none of the count; the beam tries the next pixel.
            if (n < 0)
                continue;
            Particle &shot = sim->parts[n];
            if (colour)
                shot.dcolour = unsigned(colour);
            shot.temp = self.temp;
            if (self.life > 0)
                shot.life = self.life;
            if (--count == 0)
                return;
            continue;
        }
        // r may be 0 here, when a wall blocks an empty pixel, so q must not be used before r has
        // been tested.
        Particle &q = sim->parts[ID(r)];
        if (r && TYP(r) == PT_FILT)
        {
            // A black filter turns the beam black. Otherwise a filter with tmp 0 sets the colour
            // from its wavelengths, and one with another tmp merely cancels black.
            if (int(q.dcolour) == BlackDecoration)
                colour = BlackDecoration;
            else if (q.tmp == 0)
                colour = Element_CRAY::WavelengthsToColour(Element_FILT::OwnWavelengths(q));
            else if (colour == BlackDecoration)
                colour = 0;
            q.life = 4;
            continue;
        }
        // Other emitters are passed over without using up the count, so stacked ones don't block
        // each other.
        if ((r && TYP(r) == PT_CRAY) || ct == PT_INST)
            continue;
        if (ct == PT_PSCN && r && TYP(r) != PT_DMND)
        {
            // Clearing a pixel costs one of the count, just as making a particle does.
            sim->KillPart(ID(r));
            if (--count == 0)
                return;
            continue;
        }
        return;
    }
}
} // namespace

int Element_CRAY::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.ctype <= 0 || !sim->elements[self.ctype & 0xFF].Enabled)
    {
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
            {
                // There is no early exit, so the last suitable neighbour in scan order wins. The
                // listed conductors and sparks are skipped to keep the emitter from learning its
                // own wiring.
                int r = sim->photons[y + ry][x + rx];
                if (!r)
                    r = pmap[y + ry][x + rx];
                const int rt = TYP(r);
                if (!r || rt == PT_CRAY || rt == PT_PSCN || rt == PT_INST || rt == PT_METL || rt == PT_SPRK)
                    continue;
                self.ctype = rt;
                // The temperature is learned too, because Shoot hands it on to each particle it
                // makes.
                self.temp = parts[ID(r)].temp;
            }
        return 0;
    }
    for (int a = 1; a >= -1; a--)
        for (int b = 1; b >= -1; b--)
        {
            if (!a && !b)
                continue;
            // The spark is looked up on the side opposite to the beam: one on the left, with a =
            // 1, fires to the right. Several sparks fire several beams in one step.
            const int r = pmap[y - b][x - a];
            if (TYP(r) == PT_SPRK && parts[ID(r)].life == 3)
                Shoot(sim, i, x, y, a, b, parts[ID(r)].ctype);
        }
    return 0;
}

int Element_CRAY::WavelengthsToColour(int wavelengths)
{
    int r, g, b;
    Element_PHOT::MaskColour(wavelengths, &r, &g, &b);
    // Each channel is capped before the shift, as a green of 300 would spill into the red byte.
    return int(0xFF000000u | unsigned(std::min(r, 255)) << 16 | unsigned(std::min(g, 255)) << 8 |
               unsigned(std::min(b, 255)));
}
