/*
 * Sets up an invisible gas that jumps about by swapping places with its neighbours. Each update
 * makes up to five random tries and stops at the first swap, which changes the positions of both
 * particles and their two pmap entries together. A swap also lengthens the warp's life, so it
 * lasts longer among matter than in empty space.
 */
#include "simulation/elements/Element_WARP.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_WARP::Element_WARP()
{
    Identifier = "DEFAULT_PT_WARP";
    Name = "WARP";
    Colour = 0x101010;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.8f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.7f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 3.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 100;

    Description = "Displaces other elements.";
    // The life flags make life run down and end the particle; the swaps in Update work against
    // this.
    Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_WARP::Update;
    Element::Graphics = &Element_WARP::Graphics;
}

namespace
{
// What a warp never trades places with: clones, diamond, stick figures and warp.
bool Untradable(int type)
{
    switch (type)
    {
    case PT_CLNE:
    case PT_DMND:
    case PT_STKM:
    case PT_PCLN:
    case PT_BCLN:
    case PT_WARP:
    case PT_STKM2:
        return true;
    default:
        return false;
    }
}
} // namespace

int Element_WARP::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.tmp2 > 2000)
    {
        self.temp = 10000.0f;
        // The division is in whole numbers: a tmp2 of 12000 adds 2, and one below 5000 adds 0.
        sim->pressure[y / CELL][x / CELL] += float(self.tmp2 / 5000);
        if (RandomInt() % 50 == 0)
            sim->CreatePart(-3, x, y, PT_ELEC);
    }
    for (int attempt = 0; attempt < 5; attempt++)
    {
        // Offsets run from -1 to 1 on each axis; one try in nine hits the centre and is spent
        // without effect.
        const int rx = RandomInt() % 3 - 1;
        const int ry = RandomInt() % 3 - 1;
        if (!rx && !ry)
            continue;
        const int r = pmap[y + ry][x + rx];
        if (!r || Untradable(TYP(r)))
            continue;
        Particle &other = parts[ID(r)];
        self.x = other.x;
        self.y = other.y;
        other.x = float(x);
        other.y = float(y);
        // vx is one of -1.5, -0.5, 0.5 and 1.5, while vy runs from -2 to 1 and so leans towards
        // smaller y.
        other.vx = float(RandomInt() % 4) - 1.5f;
        other.vy = float(RandomInt() % 4) - 2.0f;
        self.life += 4;
        // The map must follow the swap, or particles updated later would find the wrong one in
        // either cell.
        pmap[y][x] = r;
        pmap[y + ry][x + rx] = PMAP(i, self.type);
        // x and y now belong to the other particle, so a further swap from them would put two
        // particles in one cell.
        break;
    }
    return 0;
}

int Element_WARP::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    *colourA = 0;
    *colourR = 0;
    *colourG = 0;
    *colourB = 0;
    *pixelMode &= ~PMODE;
    return 0;
}
