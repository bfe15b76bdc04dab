// Wall numbers of older saves and the current wall types they stand for.
#pragma once

#include "simulation/WallType.h"

// The current wall type for a stored wall byte; numbers outside the old table come back as they were
// (the reader then sets anything above the last wall type to ERASE).
inline int TranslateOldWallType(int stored)
{
    switch (stored)
    {
    case 122:
        return WL_WALLELEC;
    case 123:
        return WL_EWALL;
    case 124:
        return WL_DETECT;
    case 125:
        return WL_STREAM;
    case 127:
    case 255:
        return WL_FAN;
    case 128:
        return WL_ALLOWLIQUID;
    case 129:
        return WL_DESTROYALL;
    case 130:
        return WL_ERASE;
    case 131:
        return WL_WALL;
    case 132:
        return WL_ALLOWAIR;
    case 133:
        return WL_ALLOWPOWDER;
    case 134:
        return WL_ALLOWALLELEC;
    case 135:
        return WL_EHOLE;
    case 140:
        return WL_ALLOWGAS;
    case 142:
        return WL_GRAV;
    case 145:
        return WL_ALLOWENERGY;
    default:
        return stored;
    }
}
