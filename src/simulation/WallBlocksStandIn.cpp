// Stand-in for the movement rules' wall test until they land. Weak, so the full
// definition replaces it at link time; delete this file once it has landed.
#include "simulation/Simulation.h"

[[gnu::weak]] int Simulation::WallBlocks(int x, int y, int type) const
{
    const int wall = wallMap[y / CELL][x / CELL];
    const int properties = elements[type & 0xFF].Properties;
    switch (wall)
    {
    case WL_WALLELEC:
    case WL_WALL:
    case WL_ALLOWAIR:
        return 1;
    case WL_EWALL:
        return electricityMap[y / CELL][x / CELL] == 0;
    case WL_ALLOWLIQUID:
        return !(properties & TYPE_LIQUID);
    case WL_ALLOWPOWDER:
        return !(properties & TYPE_PART);
    case WL_ALLOWGAS:
        return !(properties & TYPE_GAS);
    case WL_ALLOWENERGY:
        return !(properties & TYPE_ENERGY);
    default:
        return 0;
    }
}
