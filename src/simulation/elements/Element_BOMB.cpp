/*
 * Sets up a powder that blows up on contact. Update does nothing until Touched finds a neighbour
 * that counts. It then clears a disc of radius 8, filling it with brief embers, throws
 * longer-lived embers into free pixels out to radius 9, and removes the bomb last. Spared protects
 * the same few types in both the trigger and the blast.
 */
#include "simulation/elements/Element_BOMB.h"

#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_BOMB::Element_BOMB()
{
    Identifier = "DEFAULT_PT_BOMB";
    Name = "BOMB";
    Colour = 0xFFF288;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 1;
    Hardness = 20;
    Weight = 30;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Bomb. Explodes and destroys all surrounding particles when it touches something.";
    Properties = TYPE_PART | PROP_SPARKSETTLE;

    Element::Update = &Element_BOMB::Update;
    Element::Graphics = &Element_BOMB::Graphics;
}

namespace
{
// The types a blast leaves standing.
bool Spared(int t)
{
    return t == PT_CLNE || t == PT_DMND || t == PT_PCLN || t == PT_BCLN || t == PT_VIBR;
}

bool Touched(int pmap[YRES][XRES], int x, int y)
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            if (!rx && !ry)
                continue;
            const int t = TYP(pmap[y + ry][x + rx]);
            // Bombs can lie in a heap, or rest on a spared type, without going off. Embers do not
            // trigger them either.
            if (t && !Spared(t) && t != PT_BOMB && t != PT_EMBR)
                return true;
        }
    return false;
}
} // namespace

int Element_BOMB::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    if (!Touched(pmap, x, y))
        return 0;
    // With its own pixel marked empty, the blast loop does not kill the bomb early, and slot i
    // stays in use until the end.
    pmap[y][x] = 0;
    // The blast: everything not spared within radius 8 becomes a short-lived ember.
    for (int ry = -8; ry <= 8; ry++)
        for (int rx = -8; rx <= 8; rx++)
        {
            const int nx = x + rx, ny = y + ry;
            // Compares squared distances: offset (5, 6) gives 61 and is inside, (6, 6) gives 72
            // and is not.
            if (rx * rx + ry * ry > 64 || !InArea(nx, ny))
                continue;
            const int r = pmap[ny][nx];
            if (Spared(TYP(r)))
                continue;
            if (r)
                sim->KillPart(ID(r));
            // Added per pixel, so an air cell gains 0.1 for each of its pixels that the blast
            // reaches. Empty pixels count too; spared ones do not.
            sim->pressure[ny / CELL][nx / CELL] += 0.1f;
            const int ember = sim->CreatePart(-3, nx, ny, PT_EMBR);
            // Creation can fail with a negative result, which must not be used as an index.
            if (ember >= 0)
            {
                parts[ember].tmp = 2;
                parts[ember].life = 2;
                parts[ember].temp = MAX_TEMP;
            }
        }
    // Flying embers wherever the disc of radius 9 is still empty.
    for (int ry = -9; ry <= 9; ry++)
        for (int rx = -9; rx <= 9; rx++)
        {
            const int nx = x + rx, ny = y + ry;
            if (rx * rx + ry * ry > 81 || !InArea(nx, ny) || pmap[ny][nx])
                continue;
            const int ember = sim->CreatePart(-3, nx, ny, PT_EMBR);
            if (ember >= 0)
            {
                // Unlike the blast's embers, with tmp 2 and life 2, these have tmp 0 and last long
                // enough to travel.
                parts[ember].tmp = 0;
                parts[ember].life = 50;
                parts[ember].temp = MAX_TEMP;
                // Whole-number speeds from -20 to 19 on each axis.
                parts[ember].vx = float(RandomInt() % 40 - 20);
                parts[ember].vy = float(RandomInt() % 40 - 20);
            }
        }
    sim->KillPart(i);
    return 1;
}

int Element_BOMB::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *pixelMode |= PMODE_FLARE;
    return 1;
}
