// Stand-ins for the movement rules and the instant-conductor flood, which the
// particle lifecycle calls and which are built in their own source files
// (SimulationMoves.cpp, SimulationDrawing.cpp). They are weak: the full
// definitions replace them at link time. Delete this file once both have landed.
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

// Sparks nothing; the flood's own result for a start it refuses.
[[gnu::weak]] int Simulation::FloodInstantConductor(int x, int y, int element, int conductor)
{
    return 1;
}
