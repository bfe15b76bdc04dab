#include "simulation/WallType.h"

WallType *BuildWallTable(int *count)
{
    *count = UI_WALLCOUNT;
    return new WallType[UI_WALLCOUNT]();
}
