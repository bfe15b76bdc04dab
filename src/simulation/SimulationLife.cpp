// The Game-of-Life generation: a counting pass that tallies every full cell into
// the 3 by 3 block around it, then a deciding pass that makes births and deaths
// from the tallies alone.
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// The generation covers the inner area; neighbours wrap around inside it.
constexpr int LIFE_LEFT = CELL;
constexpr int LIFE_RIGHT = XRES - CELL - 1;
constexpr int LIFE_TOP = CELL;
constexpr int LIFE_BOTTOM = YRES - CELL - 1;
constexpr int LIFE_WIDTH = LIFE_RIGHT - LIFE_LEFT + 1;
constexpr int LIFE_HEIGHT = LIFE_BOTTOM - LIFE_TOP + 1;

int WrapColumn(int x)
{
    return x < LIFE_LEFT ? x + LIFE_WIDTH : x > LIFE_RIGHT ? x - LIFE_WIDTH : x;
}

int WrapRow(int y)
{
    return y < LIFE_TOP ? y + LIFE_HEIGHT : y > LIFE_BOTTOM ? y - LIFE_HEIGHT : y;
}

bool EmptyOrLife(int entry)
{
    return !entry || TYP(entry) == PT_LIFE;
}

// Word 0 counts every live cell; words 1 to 8 hold (type << 4) | count per life
// type in order of arrival. A ninth type only adds to word 0.
void AddToTally(unsigned short (&tally)[9], int golnum)
{
    tally[0]++;
    for (int slot = 1; slot <= 8; slot++)
    {
        if (!tally[slot])
        {
            tally[slot] = (unsigned short)((golnum << 4) | 1);
            return;
        }
        if ((tally[slot] >> 4) == golnum)
        {
            tally[slot]++;
            return;
        }
    }
}

// The lowest life type born at n neighbours that holds at least half of them.
int BirthType(const Simulation &sim, const unsigned short (&tally)[9], int n)
{
    const int need = (n + 1) / 2;
    int best = 0;
    for (int slot = 1; slot <= 8 && tally[slot]; slot++)
    {
        const int golnum = tally[slot] >> 4;
        const int count = tally[slot] & 0xF;
        if ((sim.golRules[golnum][n] & GOL_BORN) && count >= need && (!best || golnum < best))
            best = golnum;
    }
    return best;
}

void RemoveLifeCell(Simulation &sim, int x, int y, int i)
{
    if (ID(sim.pmap[y][x]) == i)
        sim.pmap[y][x] = 0;
    else if (ID(sim.photons[y][x]) == i)
        sim.photons[y][x] = 0;
    sim.DetachPart(i);
}

void CountCell(Simulation &sim, int x, int y)
{
    const int entry = sim.pmap[y][x];
    if (!entry)
    {
        sim.golMap[y][x] = 0;
        return;
    }
    if (TYP(entry) != PT_LIFE)
        return;
    const int i = ID(entry);
    Particle &cell = sim.parts[i];
    if (cell.ctype < 0 || cell.ctype >= NGOL)
    {
        RemoveLifeCell(sim, x, y, i);
        return;
    }
    const int golnum = cell.ctype + 1;
    sim.golMap[y][x] = (unsigned char)golnum;
    if (cell.tmp != sim.golRules[golnum][GOL_STATES] - 1)
    {
        cell.tmp--; // dying cells count down and are not counted
        return;
    }
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
        {
            const int nx = WrapColumn(x + dx);
            const int ny = WrapRow(y + dy);
            if (EmptyOrLife(sim.pmap[ny][nx]))
                AddToTally(sim.golNeighbours[ny][nx], golnum);
        }
}

void DecideCell(Simulation &sim, int x, int y)
{
    const int entry = sim.pmap[y][x];
    if (!EmptyOrLife(entry))
        return;
    unsigned short(&tally)[9] = sim.golNeighbours[y][x];
    const int n = tally[0];
    if (n)
    {
        if (!entry)
        {
            const int golnum = BirthType(sim, tally, n);
            if (golnum)
                sim.CreatePart(-1, x, y, PT_LIFE, golnum - 1);
        }
        else
        {
            // n includes the cell itself.
            Particle &cell = sim.parts[ID(entry)];
            const int golnum = sim.golMap[y][x];
            const int states = sim.golRules[golnum][GOL_STATES];
            if (!(sim.golRules[golnum][n - 1] & GOL_STAYS) && cell.tmp == states - 1)
                cell.tmp = states - 2;
        }
        for (unsigned short &word : tally)
            word = 0;
    }
    if (entry && sim.parts[ID(entry)].tmp <= 0)
        RemoveLifeCell(sim, x, y, ID(entry));
}
} // namespace

void Simulation::StepLife()
{
    golCounter = 0;
    if (!golNeighbours)
        golNeighbours = new unsigned short[YRES][XRES][9]();
    for (int y = LIFE_TOP; y <= LIFE_BOTTOM; y++)
        for (int x = LIFE_LEFT; x <= LIFE_RIGHT; x++)
            CountCell(*this, x, y);
    for (int y = LIFE_TOP; y <= LIFE_BOTTOM; y++)
        for (int x = LIFE_LEFT; x <= LIFE_RIGHT; x++)
            DecideCell(*this, x, y);
}
