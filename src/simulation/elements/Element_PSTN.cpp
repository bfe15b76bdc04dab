/*
 * Pushes and pulls rows of particles with a telescoping arm. A PSTN with life 0 is a base, one
 * with nonzero life an arm pixel. On a spark, Update walks to the piston's front, sums the lengths
 * its bases add and calls ShiftStack, which moves the stack ahead; Update then fills the freed
 * cells with arm pixels, while a retraction removes them. A frame at the front spreads the move to
 * the frame cells beside it. MeasureStack and PullStack share the simulation's pistonStack, so a
 * measured list lasts only until the next call.
 */
#include "simulation/elements/Element_PSTN.h"

#include <algorithm>
#include <cmath>

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_PSTN::Element_PSTN()
{
    Identifier = "DEFAULT_PT_PSTN";
    Name = "PSTN";
    Colour = 0xAA9999;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 283.15f;
    HeatConduct = 0;

    Description = "Piston, extends and pushes particles.";

    Element::Update = &Element_PSTN::Update;
    Element::Graphics = &Element_PSTN::Graphics;
}

namespace
{
constexpr int FRAME_CELLS_AHEAD = 15; // frame cells followed from the start cell, itself included

// The extension a base adds: one pixel per 10 K above 268.15 K, rounded down (a
// temperature a script made non-finite adds nothing).
int BaseExtension(float temp)
{
    // 283.15 K gives 1.5, so 1. 260 K gives -0.815, which floor makes -1 where truncation alone
    // would give 0, so a cold base shortens the total.
    return TruncateToInt(std::floor((temp - 268.15f) * 0.1f));
}

// Moves particle index by (dx, dy) cells from its rounded position, keeping pmap.
void MoveParticle(Simulation *sim, int index, int dx, int dy)
{
    Particle &p = sim->parts[index];
    const int px = int(p.x + 0.5f);
    const int py = int(p.y + 0.5f);
    // The cell is cleared without a look at who is in it now, so a row must move leading end
    // first: if A entered B's cell before B left, B's own move would wipe A from pmap.
    sim->pmap[py][px] = 0;
    p.x = float(px + dx);
    p.y = float(py + dy);
    sim->pmap[py + dy][px + dx] = PMAP(index, p.type);
}

bool IsFrameAt(const Simulation *sim, int x, int y)
{
    return InArea(x, y) && TYP(sim->pmap[y][x]) == PT_FRME;
}

// Removes count arm pixels behind (x, y), nearest first.
void RemoveArm(Simulation *sim, int x, int y, int dx, int dy, int count)
{
    // Life is not checked: count must stay within the arm, as the min(len, arms) in Update
    // ensures, or bases would be removed too.
    for (int k = 1; k <= count; k++)
    {
        const int ax = x - k * dx;
        const int ay = y - k * dy;
        if (!InArea(ax, ay))
            break;
        const int r = sim->pmap[ay][ax];
        if (TYP(r) == PT_PSTN)
            sim->KillPart(ID(r));
    }
}

// The frame cells of one side of (x, y) along (px, py), from the cell at offset
// first, at most limit of them, each narrowing amount to the spaces its stack has.
int CollectFrameSide(Simulation *sim, int x, int y, int px, int py, int first, int limit, int dx, int dy,
                     int maxSize, int &amount, bool retract, int block, int cells[][2])
{
    int count = 0;
    for (int k = 0; k < limit; k++)
    {
        const int cx = x + (first + k) * px;
        const int cy = y + (first + k) * py;
        if (!IsFrameAt(sim, cx, cy))
            break;
        const int mx = retract ? -dx : dx;
        const int my = retract ? -dy : dy;
        // amount shrinks along the way, so the whole frame moves by what its most blocked stack
        // allows: room for 5, 2 and 4 with amount 5 ends at 2. A retracting frame is measured
        // backwards, for the room behind it.
        amount = std::min(amount, Element_PSTN::MeasureStack(sim, cx, cy, mx, my, maxSize, amount, retract, block).spaces);
        cells[count][0] = cx;
        cells[count][1] = cy;
        count++;
    }
    return count;
}

// Pulls the stack at (x, y) back by amount: the particles of consecutive cells ahead,
// up to a block-type particle (or, unless sticky, any non-frame particle).
int PullStack(Simulation *sim, int x, int y, int dx, int dy, int maxSize, int amount, int block, bool sticky)
{
    if (maxSize <= 0 || !InArea(x, y) || !sim->pmap[y][x])
        return amount;
    int *list = sim->pistonStack;
    int count = 0;
    for (int cx = x, cy = y;;)
    {
        const int r = sim->pmap[cy][cx];
        if (!r || (block && TYP(r) == block) || (!sticky && TYP(r) != PT_FRME))
            break;
        list[count++] = ID(r);
        if (count >= maxSize || count >= Simulation::PISTON_STACK_SIZE - 1 || !InArea(cx + dx, cy + dy))
            break;
        cx += dx;
        cy += dy;
    }
    if (!count)
        return 0;
    // Nearest first, into cells already free: with dx = 1 and amount 2, particles at 50, 51 and 52
    // go to 48, 49 and 50.
    for (int k = 0; k < count; k++)
        MoveParticle(sim, list[k], -dx * amount, -dy * amount);
    return amount;
}
} // namespace

int Element_PSTN::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.life)
        return 0;
    const int maxSize = self.tmp ? self.tmp : 31;
    const int armLimit = self.tmp2 ? self.tmp2 : 255;

    static constexpr int triggers[8][2] = {{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 1}, {0, 2}, {1, 0}, {2, 0}};
    enum
    {
        NONE,
        EXTEND,
        RETRACT
    } action = NONE;
    for (const auto &offset : triggers)
    {
        // Life 3 comes once in a spark's countdown, so one spark gives one stroke. With several
        // sparks, the last match in the table decides.
        const int r = pmap[y + offset[1]][x + offset[0]];
        if (TYP(r) == PT_SPRK && parts[ID(r)].life == 3)
            action = parts[ID(r)].ctype == PT_PSCN ? EXTEND : RETRACT;
    }
    if (action == NONE)
        return 0;

    static constexpr int directions[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const auto &direction : directions)
    {
        const int dx = direction[0];
        const int dy = direction[1];
        // A base needs another PSTN next to it to act in that direction.
        if (TYP(pmap[y + dy][x + dx]) != PT_PSTN)
            continue;
        // Walk the bases and the arm to the front.
        long long len = -1;
        int arms = 0;
        int fx = x;
        int fy = y;
        bool inside = true;
        // With len starting at -1, two bases at 283.15 K give -1 + 1 + 1 = 1. Bases add up until
        // the first arm pixel; a base beyond the arm ends the walk. (fx, fy) ends on the first
        // cell past the front.
        for (bool first = true;; first = false)
        {
            if (first)
                len += BaseExtension(self.temp);
            else
            {
                const int r = pmap[fy][fx];
                if (TYP(r) != PT_PSTN)
                    break;
                if (parts[ID(r)].life)
                    arms++;
                else if (arms > 0)
                    break;
                else
                    len += BaseExtension(parts[ID(r)].temp);
            }
            if (!InArea(fx + dx, fy + dy))
            {
                inside = false;
                break;
            }
            fx += dx;
            fy += dy;
        }
        if (!inside)
            continue;

        if (action == EXTEND)
        {
            // The arm may not outgrow armLimit: with 250 pixels out, a limit of 255 and len 10, n
            // becomes 5.
            long long n = len;
            if (len + arms > armLimit)
                n = (long long)armLimit - arms;
            if (n <= 0)
                continue;
            const int d = ShiftStack(sim, fx, fy, dx, dy, maxSize, int(std::min<long long>(n, XRES)), false,
                                     self.ctype, true, 0);
            // d can be less than n when the stack is partly blocked; at 0 the next direction gets
            // its chance.
            if (!d)
                continue;
            for (int k = 0; k < d; k++)
            {
                const int arm = sim->CreatePart(-3, fx + k * dx, fy + k * dy, PT_PSTN);
                if (arm < 0)
                    continue;
                parts[arm].life = 1;
                if (self.dcolour)
                {
                    const unsigned c = self.dcolour;
                    const unsigned red = std::max(int((c >> 16) & 0xFF) - 60, 0);
                    const unsigned green = std::max(int((c >> 8) & 0xFF) - 60, 0);
                    const unsigned blue = std::max(int(c & 0xFF) - 60, 0);
                    parts[arm].dcolour = (c & 0xFF000000u) | (red << 16) | (green << 8) | blue;
                }
            }
            return 0;
        }
        // No more is drawn in than is out, so the bases stay; cold bases can make len negative,
        // which does nothing.
        const long long m = std::min<long long>(len, arms);
        if (m <= 0 || !arms)
            continue;
        ShiftStack(sim, fx, fy, dx, dy, maxSize, int(m), true, self.ctype, true, 0);
        return 0;
    }
    return 0;
}

// Walks from (x, y), recording each cell in pistonStack from index 1 as a particle's ID or -1 for
// a gap, until it has found amount gaps or meets a wall, a block-type particle, the size limit or
// the edge. Entries 1 to particles + spaces are then valid. For P P gap P gap and amount 2 it
// returns 3 particles and 2 spaces.
PistonStack Element_PSTN::MeasureStack(Simulation *sim, int x, int y, int dx, int dy, int maxSize, int amount,
                                       bool retract, int block)
{
    // maxSize can come from any tmp, so the sum is taken in long long to avoid overflow.
    if (amount < 1 || (long long)maxSize + amount < 1 || !InArea(x, y))
        return {0, 0};
    int *list = sim->pistonStack;
    int spaces = 0;
    for (int j = 1, cx = x, cy = y;; j++, cx += dx, cy += dy)
    {
        const int r = sim->pmap[cy][cx];
        if (sim->WallBlocks(cx, cy, 0) || (block && TYP(r) == block))
            return {j - 1 - spaces, spaces};
        if (!r)
        {
            spaces++;
            list[j] = -1;
            if (spaces >= amount)
                return {j - spaces, spaces};
        }
        else
        {
            if (j - 1 - spaces >= maxSize)
                return {j - 1 - spaces, spaces};
            // When retracting, only the frame cell itself may be occupied; anything behind it
            // blocks.
            if (retract && !(j == 1 && TYP(r) == PT_FRME))
                return {j - 1 - spaces, spaces};
            list[j] = ID(r);
        }
        if (j > Simulation::PISTON_STACK_SIZE - 2 || j >= (long long)maxSize + amount || !InArea(cx + dx, cy + dy))
            return {j - spaces, spaces};
    }
}

// Returns the number of cells freed when pushing. Depth 0 is the call from Update, which handles a
// whole frame; depth 1 moves a single stack, so frame cells do not spread the move again.
int Element_PSTN::ShiftStack(Simulation *sim, int x, int y, int dx, int dy, int maxSize, int amount, bool retract,
                             int block, bool sticky, int depth)
{
    if (depth == 0 && IsFrameAt(sim, x, y))
    {
        const int px = dx == 0 ? 1 : 0;
        const int py = dx == 0 ? 0 : 1;
        int positive[FRAME_CELLS_AHEAD][2];
        int negative[FRAME_CELLS_AHEAD][2];
        // When retracting, the start cell is left out, since the arm behind it would count as an
        // obstacle. When extending, it is measured here but moved last, after both sides.
        const int positiveCount = CollectFrameSide(sim, x, y, px, py, retract ? 1 : 0,
                                                   retract ? FRAME_CELLS_AHEAD - 1 : FRAME_CELLS_AHEAD, dx, dy,
                                                   maxSize, amount, retract, block, positive);
        const int negativeCount = CollectFrameSide(sim, x, y, -px, -py, 1, FRAME_CELLS_AHEAD - 1, dx, dy, maxSize,
                                                   amount, retract, block, negative);
        for (int k = 0; k < positiveCount; k++)
        {
            const int cx = positive[k][0];
            const int cy = positive[k][1];
            if (cx == x && cy == y)
                continue;
            ShiftStack(sim, cx, cy, dx, dy, maxSize, amount, retract, block,
                       sim->parts[ID(sim->pmap[cy][cx])].tmp == 0, 1);
        }
        for (int k = 0; k < negativeCount; k++)
        {
            const int cx = negative[k][0];
            const int cy = negative[k][1];
            ShiftStack(sim, cx, cy, dx, dy, maxSize, amount, retract, block,
                       sim->parts[ID(sim->pmap[cy][cx])].tmp == 0, 1);
        }
        // Needed here because depth becomes 1 below, which skips the later RemoveArm.
        if (retract)
            RemoveArm(sim, x, y, dx, dy, amount);
        sticky = sim->parts[ID(sim->pmap[y][x])].tmp == 0;
        depth = 1;
    }

    if (!retract)
    {
        // Measured afresh: the side shifts have overwritten pistonStack, and amount may have
        // shrunk.
        const PistonStack stack = MeasureStack(sim, x, y, dx, dy, maxSize, amount, false, block);
        const int *list = sim->pistonStack;
        int l = 0;
        // Going from the far end, each particle moves by the number of gaps already passed: P P
        // gap P gap becomes gap gap P P P, and l = 2 cells are free for the arm.
        for (int j = stack.particles + stack.spaces; j >= 1; j--)
        {
            if (list[j] < 0)
                l++;
            else if (l > 0)
                MoveParticle(sim, list[j], dx * l, dy * l);
        }
        return l;
    }

    if (depth == 0)
        RemoveArm(sim, x, y, dx, dy, amount);
    return PullStack(sim, x, y, dx, dy, maxSize, amount, block, sticky);
}

int Element_PSTN::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    if (cpart->life)
    {
        *colourR -= 60;
        *colourG -= 60;
    }
    // Returns 0 because the look depends on the life of the particle at hand.
    return 0;
}
