/*
 * A bomb powder that eats its way through what surrounds it. Each Update tries one random pixel of
 * the 5 by 5 block and ends there if it is empty or on the Indestructible list. Otherwise life
 * serves as a budget that kills draw on, while heat and pressure build up with each hit. Graphics
 * shows a flare once life is set and a spark before that.
 */
#include "simulation/elements/Element_DEST.h"

#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_DEST::Element_DEST()
{
    Identifier = "DEFAULT_PT_DEST";
    Name = "DEST";
    Colour = 0xFF3311;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = -0.05f;
    AirLoss = 0.95f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.4f;

    Falldown = 1;
    Hardness = 0;
    Weight = 101;
    Temperature = 295.15f;
    HeatConduct = 150;

    Description = "More destructive Bomb, can break through virtually anything.";
    Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;

    Element::Update = &Element_DEST::Update;
    Element::Graphics = &Element_DEST::Graphics;
}

namespace
{
bool Indestructible(int t)
{
    // DEST is on the list itself, so the bomb spares its own kind, and a draw of its own pixel
    // ends the step.
    return t == PT_CLNE || t == PT_DMND || t == PT_PCLN || t == PT_DEST || t == PT_BCLN || t == PT_PBCN;
}
} // namespace

int Element_DEST::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const int rx = RandomInt() % 5 - 2;
    const int ry = RandomInt() % 5 - 2;
    const int nx = x + rx, ny = y + ry;
    const int r = pmap[ny][nx];
    const int rt = TYP(r);
    if (!r || Indestructible(rt))
        return 0;
    Particle &self = parts[i];
    float &pressure = sim->pressure[y / CELL][x / CELL];
    // A life outside 1 to 37 counts as not yet set. The new budget is 30 to 49, so one of 45 that
    // a solid cuts to 33 is kept, while one still above 37 is drawn again at the next hit, with
    // another 60 of pressure.
    if (self.life < 1 || self.life > 37)
    {
        self.life = 30 + RandomInt() % 20;
        pressure += 60.0f;
    }
    const int n = ID(r);
    if (rt == PT_PLUT || rt == PT_DEUT)
    {
        pressure += 20.0f;
        if (RandomInt() % 2 == 0)
        {
            if (sim->CreatePart(n, nx, ny, PT_NEUT) >= 0)
                parts[n].temp = MAX_TEMP;
            pressure += 10.0f;
            self.life -= 4;
        }
    }
    else if (rt == PT_INSL)
        sim->CreatePart(n, nx, ny, PT_PLSM);
    else if (RandomInt() % 3 == 0)
    {
        sim->KillPart(n);
        // Solids cost three times as much as other matter, so the bomb gets less far through them.
        self.life -= (sim->elements[rt].Properties & TYPE_SOLID) ? 12 : 4;
        // Held at 1, because 0 would count as unset above and buy a whole new budget.
        if (self.life <= 0)
            self.life = 1;
    }
    else if (sim->elements[rt].HeatConduct)
        parts[n].temp = MAX_TEMP;
    // Reached on every hit, whichever branch ran, so a first hit raises the pressure by at least
    // 140.
    self.temp = MAX_TEMP;
    pressure += 80.0f;
    return 0;
}

int Element_DEST::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *pixelMode |= cpart->life ? PMODE_LFLARE : PMODE_SPARK;
    return 0;
}
