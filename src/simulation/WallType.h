// The wall types of the cell grid.
#pragma once

#include "simulation/ElementDefs.h"

struct WallType
{
    int Colour;
    int GlowColour;
    int DrawStyle;
    IconGeneratorFunction IconGenerator;
    const char *Name;
    const char *Identifier;
    const char *Description;
};

// Wall type numbers of the wall map.
constexpr int WL_ERASE = 0;
constexpr int WL_WALLELEC = 1;      // CONDUCTIVE WALL
constexpr int WL_EWALL = 2;
constexpr int WL_DETECT = 3;
constexpr int WL_STREAM = 4;
constexpr int WL_FAN = 5;
constexpr int WL_ALLOWLIQUID = 6;
constexpr int WL_DESTROYALL = 7;    // ABSORB WALL
constexpr int WL_WALL = 8;
constexpr int WL_ALLOWAIR = 9;
constexpr int WL_ALLOWPOWDER = 10;
constexpr int WL_ALLOWALLELEC = 11; // CONDUCTOR
constexpr int WL_EHOLE = 12;
constexpr int WL_ALLOWGAS = 13;
constexpr int WL_GRAV = 14;
constexpr int WL_ALLOWENERGY = 15;
constexpr int WL_BLOCKAIR = 16;
constexpr int WL_ERASEALL = 17;
constexpr int WL_FLOODHELPER = 255; // temporary type of the FAN-line flood

constexpr int UI_WALLCOUNT = 18;

// A newly allocated copy of the wall table; *count = 18. The caller frees it with delete[].
WallType *BuildWallTable(int *count);
