// The older heat model: while legacy mode is on, water, steam, ice, snow and a
// few fuels change state by contact and pressure instead of by temperature.
#include "simulation/Becomes.h"
#include "simulation/Element.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Calls visit(neighbourIndex, neighbourType) for the particles within two
// pixels, rx outer and ry inner; row 0 is never looked at.
template <typename Visit> void ForEachContact(int x, int y, int pmap[YRES][XRES], Visit visit)
{
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int nx = x + rx;
            const int ny = y + ry;
            // Near an edge the 5 by 5 square is cut off, so fewer contacts are tried: at x = 0, y
            // = 1 only 8 of the usual 24 positions remain.
            if (nx < 0 || nx >= XRES || ny < 1 || ny >= YRES)
                continue;
            const int entry = pmap[ny][nx];
            if (entry)
                visit(ID(entry), TYP(entry), nx, ny);
        }
}

bool OneIn(int n)
{
    // n must not be zero. Each call draws a new random number, so callers that test the type first
    // spend a draw only on matching neighbours.
    return RandomInt() % n == 0;
}

// Steam that condenses during the scan keeps applying the steam rules.
void UpdateSteam(Simulation *sim, int i, int x, int y, int pmap[YRES][XRES])
{
    ForEachContact(x, y, pmap,
                   [&](int j, int type, int nx, int ny)
                   {
                       if (type == PT_DSTW || type == PT_WATR || type == PT_SLTW)
                       {
                           // One draw decides for both particles, and each water contact draws
                           // again: with 24 such neighbours the chance of at least one hit is
                           // about 2.4 percent per call.
                           if (OneIn(1000))
                           {
                               sim->ChangePartType(i, x, y, PT_WATR);
                               sim->ChangePartType(j, nx, ny, PT_WATR);
                           }
                       }
                       else if (type == PT_SNOW || type == PT_ICEI)
                       {
                           if (OneIn(1000))
                           {
                               sim->ChangePartType(i, x, y, PT_WATR);
                               // This draw is nested in the first, so the frozen neighbour melts
                               // in about one contact in a million, while the steam condenses in
                               // one of 1000.
                               if (OneIn(1000))
                                   sim->ChangePartType(j, nx, ny, PT_WATR);
                           }
                       }
                   });
    // Tested after the scan, so pressure above 4 asks for PT_DSTW even if a contact has just
    // requested PT_WATR.
    if (sim->pressure[y / CELL][x / CELL] > 4.0f)
        sim->ChangePartType(i, x, y, PT_DSTW);
}

void UpdateWater(Simulation *sim, int i, int x, int y, int pmap[YRES][XRES])
{
    ForEachContact(x, y, pmap,
                   [&](int, int type, int, int)
                   {
                       // Each hot neighbour gets its own try and a hit does not stop the scan.
                       // With three of them the chance of boiling is 1 - 0.9 * 0.9 * 0.9, about 27
                       // percent.
                       if ((type == PT_LAVA || type == PT_FIRE) && OneIn(10))
                           sim->ChangePartType(i, x, y, PT_WTRV);
                   });
}

void UpdateSaltWater(Simulation *sim, int i, int x, int y, int pmap[YRES][XRES])
{
    ForEachContact(x, y, pmap,
                   [&](int, int type, int, int)
                   {
                       // The low two bits are zero in one of four values, which picks salt over
                       // steam. A later hit in the same scan draws this choice again.
                       if ((type == PT_LAVA || type == PT_FIRE) && OneIn(10))
                           sim->ChangePartType(i, x, y, (RandomInt() & 3) == 0 ? PT_SALT : PT_WTRV);
                   });
}

void UpdateIce(Simulation *sim, int i, int x, int y, int pmap[YRES][XRES])
{
    ForEachContact(x, y, pmap,
                   [&](int j, int type, int nx, int ny)
                   {
                       // The contact freezes along with its cause: the neighbour is changed at its
                       // own position, not at x, y.
                       if ((type == PT_DSTW || type == PT_WATR) && OneIn(1000))
                       {
                           sim->ChangePartType(i, x, y, PT_ICEI);
                           sim->ChangePartType(j, nx, ny, PT_ICEI);
                       }
                   });
}

void UpdateSnow(Simulation *sim, int i, int x, int y, int pmap[YRES][XRES])
{
    ForEachContact(x, y, pmap,
                   [&](int j, int type, int nx, int ny)
                   {
                       if (type != PT_DSTW && type != PT_WATR)
                           return;
                       if (OneIn(1000))
                       {
                           sim->ChangePartType(i, x, y, PT_ICEI);
                           sim->ChangePartType(j, nx, ny, PT_ICEI);
                       }
                       // A separate draw of 1.5 percent per water contact, made after the freezing
                       // one. If both hit, the last request for this particle is PT_WATR, while
                       // the neighbour was still asked to become PT_ICEI.
                       if (RandomInt() % 1000 < 15) // melts back whether or not it froze
                           sim->ChangePartType(i, x, y, PT_WATR);
                   });
}
} // namespace

int Element::LegacyModeUpdate(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                              int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    // Pressure is stored per block of CELL by CELL pixels, hence the division of both coordinates.
    const float pressure = sim->pressure[y / CELL][x / CELL];
    // The type is read once, so a particle changed by its rule does not run the rule of its new
    // type in the same call.
    switch (parts[i].type)
    {
    case PT_WTRV:
        UpdateSteam(sim, i, x, y, pmap);
        break;
    case PT_WATR:
    case PT_DSTW:
        UpdateWater(sim, i, x, y, pmap);
        break;
    case PT_SLTW:
        UpdateSaltWater(sim, i, x, y, pmap);
        break;
    case PT_ICEI:
        UpdateIce(sim, i, x, y, pmap);
        break;
    case PT_SNOW:
        UpdateSnow(sim, i, x, y, pmap);
        break;
    case PT_OIL:
        // Oil turns to gas below -6 and gas turns back only above 6, so at pressures between them
        // both keep their state and do not flip to and fro.
        if (pressure < -6.0f)
            sim->ChangePartType(i, x, y, PT_GAS);
        break;
    case PT_GAS:
        if (pressure > 6.0f)
            sim->ChangePartType(i, x, y, PT_OIL);
        break;
    case PT_DESL:
        // Becomes is tried only above 12, and life is set only when it reports success; a
        // non-negative draw gives a life of 120 to 169.
        if (pressure > 12.0f && Becomes(sim, i, x, y, PT_FIRE))
            parts[i].life = RandomInt() % 50 + 120;
        break;
    }
    // The result is 0 even after a type change, so callers cannot learn of one from it.
    return 0;
}
