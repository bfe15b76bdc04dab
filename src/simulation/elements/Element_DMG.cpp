/*
 * Sits inert until something other than a resistant type touches it, then removes itself and
 * blasts a disc of radius 25 around the contact. Update scans the eight neighbours with Resists,
 * and after the hit pushes each occupied pixel of the disc outwards, raises the air pressure there
 * and hands the particle to Break. Break prefers the pressure transition an element already has
 * and falls back on a fixed table.
 */
#include "simulation/elements/Element_DMG.h"

#include <cmath>

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_DMG::Element_DMG()
{
    Identifier = "DEFAULT_PT_DMG";
    Name = "DMG";
    Colour = 0x88FF88;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Gravity = 0.1f;

    Falldown = 1;
    Hardness = 20;
    Weight = 30;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Generates damaging pressure and breaks any elements it hits.";
    Properties = TYPE_PART | PROP_SPARKSETTLE;
    Element::Update = &Element_DMG::Update;
    Element::Graphics = &Element_DMG::Graphics;

}

namespace
{
// These types do not set the blast off, yet they are not spared by it: the disc loop in Update
// never asks this function.
bool Resists(int type)
{
    return type == PT_DMG || type == PT_EMBR || type == PT_DMND || type == PT_CLNE || type == PT_PCLN ||
           type == PT_BCLN;
}

// Turns a hit particle into its broken form.
void Break(Simulation *sim, int index, int x, int y)
{
    Particle &p = sim->parts[index];
    const int broken = sim->elements[p.type].HighPressureTransition;
    // A valid transition wins, so the cases below matter only for types whose transition lies
    // outside 0 to PT_NUM - 1.
    if (broken >= 0 && broken < PT_NUM)
    {
        sim->ChangePartType(index, x, y, broken);
        return;
    }
    switch (p.type)
    {
    case PT_BMTL:
        sim->ChangePartType(index, x, y, PT_BRMT);
        break;
    case PT_GLAS:
        sim->ChangePartType(index, x, y, PT_BGLA);
        break;
    case PT_COAL:
        sim->ChangePartType(index, x, y, PT_BCOL);
        break;
    case PT_QRTZ:
        sim->ChangePartType(index, x, y, PT_PQRT);
        break;
    case PT_TUNG:
        // The ctype marks the broken metal as former tungsten, so it is written only when the
        // change took place.
        if (Becomes(sim, index, x, y, PT_BRMT))
            p.ctype = PT_TUNG;
        break;
    case PT_WOOD:
        sim->ChangePartType(index, x, y, PT_SAWD);
        break;
    default:
        break;
    }
}
} // namespace

int Element_DMG::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    bool contact = false;
    // Neighbours are read without a bounds test, so the particle must lie at least one pixel
    // inside the map.
    for (int rx = -1; rx <= 1 && !contact; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if ((rx || ry) && r && !Resists(TYP(r)))
            {
                contact = true;
                break;
            }
        }
    if (!contact)
        return 0;
    sim->KillPart(i);
    constexpr int RADIUS = 25;
    for (int dy = -RADIUS; dy <= RADIUS; dy++)
        for (int dx = -RADIUS; dx <= RADIUS; dx++)
        {
            const int nx = x + dx;
            const int ny = y + dy;
            // The distance is truncated before the comparison, which widens the disc a little:
            // (25, 7) lies 25.96 away and counts, (25, 8) lies 26.2 away and does not.
            if (!InArea(nx, ny) || (!dx && !dy) || int(std::sqrt(float(dx * dx + dy * dy))) > RADIUS)
                continue;
            const int r = pmap[ny][nx];
            if (!r)
                continue;
            // The push has length 7 at any distance. An offset of (3, 4) gives about 4.2 across
            // and 5.6 down.
            const float angle = std::atan2(float(dy), float(dx));
            const float pushX = 7.0f * std::cos(angle);
            const float pushY = 7.0f * std::sin(angle);
            parts[ID(r)].vx += pushX;
            parts[ID(r)].vy += pushY;
            // Air values are kept per cell, so a cell gains one push and 1.0 of pressure for each
            // occupied pixel in it.
            sim->velocityX[ny / CELL][nx / CELL] += pushX;
            sim->velocityY[ny / CELL][nx / CELL] += pushY;
            sim->pressure[ny / CELL][nx / CELL] += 1.0f;
            Break(sim, ID(r), nx, ny);
        }
    return 1;
}

int Element_DMG::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    *pixelMode |= PMODE_FLARE;
    return 1;
}
