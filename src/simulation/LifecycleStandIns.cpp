// Stand-ins for the movement rules, which the particle lifecycle and the particle
// flood fill call and which are built in their own source file (SimulationMoves.cpp).
// They are weak: the full definitions replace them at link time. Delete this file
// once they have landed.
#include "simulation/Simulation.h"

#include "simulation/WallType.h"

[[gnu::weak]] int Simulation::WallBlocks(int x, int y, int type) const
{
    switch (wallMap[y / CELL][x / CELL])
    {
    case WL_WALLELEC:
    case WL_WALL:
    case WL_ALLOWAIR:
        return 1;
    case WL_EWALL:
        return electricityMap[y / CELL][x / CELL] == 0;
    case WL_ALLOWLIQUID:
        return !(elements[type & 0xFF].Properties & TYPE_LIQUID);
    case WL_ALLOWPOWDER:
        return !(elements[type & 0xFF].Properties & TYPE_PART);
    case WL_ALLOWGAS:
        return !(elements[type & 0xFF].Properties & TYPE_GAS);
    case WL_ALLOWENERGY:
        return !(elements[type & 0xFF].Properties & TYPE_ENERGY);
    default:
        return 0;
    }
}

// The move table's verdict for the occupant, then the wall test.
[[gnu::weak]] int Simulation::EvaluateMove(int type, int nx, int ny, unsigned *r) const
{
    const unsigned entry = unsigned(pmap[ny][nx]);
    if (r)
        *r = entry;
    if (type < 0 || type >= PT_NUM)
        return 0;
    const int result = can_move[type][TYP(int(entry))];
    if (wallMap[ny / CELL][nx / CELL] && WallBlocks(nx, ny, type))
        return 0;
    return result == 3 ? 1 : result;
}
