/*
 * Defines an explosive that is set off by cold instead of heat and can also hold a photon. The
 * update scans nearby cells for something cold enough and turns the particle into PT_CFLM, which
 * in turn sets off neighbouring C-5. A held photon lives in ctype, tmp and tmp2: the update lets
 * it go once life reaches zero, and the drawing function shows its colour until then.
 */
#include "simulation/elements/Element_C5.h"

#include <cstdint>

#include "graphics/Renderer.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PHOT.h"

Element_C5::Element_C5()
{
    Identifier = "DEFAULT_PT_C5";
    Name = "C-5";
    Colour = 0x2050E0;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 88;

    Description = "Cold explosive, set off by anything cold.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;

    Element::Update = &Element_C5::Update;
    Element::Graphics = &Element_C5::Graphics;
}

namespace
{
// Whether neighbour n of type t may set C5 off: a cold flame, or anything colder than
// 100 K that conducts heat (a heat switch only while it is on).
bool Cold(const Simulation &sim, const Particle &n, int t)
{
    // Accepted whatever its temperature, which is how the reaction travels from one piece to the
    // next.
    if (t == PT_CFLM)
        return true;
    // An element with zero HeatConduct cannot pass its cold on, so it is ignored however cold it
    // is.
    return n.temp < 100.0f && sim.elements[t].HeatConduct && (t != PT_HSWC || n.life == 10);
}

// The velocity and offset halves a held photon is packed into: a signed 16-bit value
// of 255ths.
float LowHalf(int packed)
{
    // The cast to 16 bits brings the sign back: 0xFF01 is read as -255 and gives -1.0.
    return float(std::int16_t(packed & 0xFFFF)) / 255.0f;
}

float HighHalf(int packed)
{
    // The shift keeps the sign of the upper half: 0x01FE0000 gives 510, hence 2.0.
    return float(packed >> 16) / 255.0f;
}

// Rebuilds the photon from the packed fields: tmp2 holds its offset from the cell and tmp its
// velocity. When no particle can be created, the held photon is dropped, since the fields are
// cleared either way.
void ReleasePhoton(Simulation *sim, Particle &self, int x, int y)
{
    const int p = sim->CreatePart(-3, x, y, PT_PHOT);
    if (p >= 0)
    {
        Particle &photon = sim->parts[p];
        photon.ctype = self.ctype;
        photon.x += LowHalf(self.tmp2);
        photon.y += HighHalf(self.tmp2);
        photon.vx = LowHalf(self.tmp);
        photon.vy = HighHalf(self.tmp);
        photon.temp = self.temp;
    }
    // Clearing ctype is what stops the update from releasing the same photon again on the next
    // step.
    self.ctype = 0;
    self.tmp = 0;
    self.tmp2 = 0;
}
} // namespace

int Element_C5::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                       Particle *parts, int pmap[YRES][XRES])
{
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            const int rt = TYP(r);
            if ((!rx && !ry) || !r || rt == PT_C5)
                continue;
            Particle &n = parts[ID(r)];
            // The roll is made only for a neighbour that is cold enough, each giving a 1 in 6
            // chance.
            if (!Cold(*sim, n, rt) || RandomInt() % 6)
                continue;
            // The particle has been removed if this fails, so the scan must not go on using it.
            if (!Becomes(sim, i, x, y, PT_CFLM))
                return 1;
            parts[i].temp = 0.0f;
            n.temp = 0.0f;
            // Between 50 and 199 steps. The scan continues after this, so another cold neighbour
            // can roll a new life and add a further 1.5 of pressure.
            parts[i].life = 50 + RandomInt() % 150;
            sim->pressure[y / CELL][x / CELL] += 1.5f;
        }
    // A particle set off in the loop above has a life of at least 50, so it releases nothing in
    // that same step.
    if (parts[i].ctype && !parts[i].life)
        ReleasePhoton(sim, parts[i], x, y);
    return 0;
}

int Element_C5::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                         int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // Without a held photon the element keeps its ordinary colour.
    if (!cpart->ctype)
        return 0;
    // The held photon, drawn as a photon (its decoration always hidden).
    Element_PHOT::MaskColour(cpart->ctype, colourR, colourG, colourB);
    *fireR = *colourR;
    *fireG = *colourG;
    *fireB = *colourB;
    *fireA = 100;
    *pixelMode = (*pixelMode & ~PMODE_FLAT) | PMODE_ADD | NO_DECO | FIRE_ADD;
    return 0;
}
