/*
 * Sets up the powered pipe, which runs on PIPE's update and graphics, and spreads a spark's
 * command through it. FloodTrigger marks joined PPIP pixels with one command bit in tmp. After
 * those bits have been moved down into request position, Element_PIPE::Update serves them pixel by
 * pixel.
 */
#include "simulation/elements/Element_PPIP.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PIPE.h"

Element_PPIP::Element_PPIP()
{
    Identifier = "DEFAULT_PT_PPIP";
    Name = "PPIP";
    Colour = 0x444466;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.95f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    HeatConduct = 0;

    Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    // The pipe's own update and graphics, which read the PPIP bits of tmp.
    Element::Update = &Element_PIPE::Update;
    Element::Graphics = &Element_PIPE::Graphics;
    GraphicsUseRendererState = true; // the stored element is drawn through the pipe particle
}

void Element_PPIP::FloodTrigger(Simulation *sim, int x, int y, int conductor)
{
    // Three bits down, 0x80000000 becomes 0x10000000, which is PPIP_ASK_RUN.
    unsigned bit;
    switch (conductor)
    {
    case PT_PSCN:
        bit = 0x80000000u;
        break;
    case PT_NSCN:
        bit = 0x40000000u;
        break;
    case PT_INST:
        bit = 0x20000000u;
        break;
    default:
        return;
    }
    // The command bit doubles as the visited mark, so the flood ends without a separate map, and a
    // repeated spark on a marked pixel returns at once.
    auto lacksBit = [&](int px, int py)
    {
        const int r = sim->pmap[py][px];
        return TYP(r) == PT_PPIP && !(unsigned(sim->parts[ID(r)].tmp) & bit);
    };
    if (!InArea(x, y) || !lacksBit(x, y))
        return;
    auto isPipe = [&](int px, int py) { return TYP(sim->pmap[py][px]) == PT_PPIP; };

    FloodWorkspaces::Lease lease = sim->floodWorkspaces.Acquire();
    CoordStack &stack = lease.Stack();
    stack.Push(x, y);
    while (!stack.Empty())
    {
        int px, py;
        stack.Pop(px, py);
        // A pixel pushed twice was done with its first run.
        if (!lacksBit(px, py))
            continue;
        int left = px;
        int right = px;
        // The run extends over pixels already marked, so it can reach unmarked ones behind them.
        while (left - 1 >= CELL - 1 && isPipe(left - 1, py))
            left--;
        while (right + 1 <= XRES - CELL && isPipe(right + 1, py))
            right++;
        for (int column = left; column <= right; column++)
        {
            int &tmp = sim->parts[ID(sim->pmap[py][column])].tmp;
            if (!(unsigned(tmp) & bit))
            {
                tmp = int(unsigned(tmp) | bit);
                sim->ppipChanged = true;
            }
        }
        // The rows beside the run, one pixel past each end: runs join through corners.
        for (int row : {py - 1, py + 1})
        {
            // Keeps the flood out of the border: from row CELL it does not go up, nor down from
            // YRES - CELL - 1.
            if ((row < py && py <= CELL) || (row > py && py >= YRES - CELL - 1))
                continue;
            for (int column = left - 1; column <= right + 1; column++)
            {
                if (!lacksBit(column, row))
                    continue;
                // At the limit the flood stops, and the pixels marked so far keep their bit.
                if (stack.Size() >= CoordStack::Limit)
                    return;
                stack.Push(column, row);
            }
        }
    }
}
