// Sizes of the simulation area, its cell grids and the particle store.
#pragma once

#include "common/WindowSizes.h"

constexpr int CELL = 4;     // pixels per cell side
constexpr int XCELLS = XRES / CELL;  // 400 cell columns
constexpr int YCELLS = YRES / CELL;  // 225 cell rows
constexpr int NPART = 1440000;       // particle store capacity
constexpr int PT_NUM = 256;          // entries of every table indexed by type

constexpr float MIN_TEMP = 0.0f;
constexpr float MAX_TEMP = 9999.0f;
constexpr float R_TEMP = 22.0f;  // room temperature in Celsius
constexpr float MIN_PRESSURE = -256.0f;
constexpr float MAX_PRESSURE = 256.0f;

constexpr int MAX_SIGNS = 16;

// Brush drawing flags.
constexpr int REPLACE_MODE = 0x1;
constexpr int SPECIFIC_DELETE = 0x2;

// Map entries: (index << 8) | type.
constexpr int PMAPBITS = 8;
constexpr int PMAPMASK = 0xFF;
inline constexpr int ID(int entry) { return entry >> PMAPBITS; }
inline constexpr int TYP(int entry) { return entry & PMAPMASK; }
inline constexpr int PMAP(int index, int type) { return (index << PMAPBITS) | type; }

// The area particles live in: a move or a position outside it removes them.
inline constexpr bool InInnerArea(int x, int y) { return x >= CELL && x < XRES - CELL && y >= CELL && y < YRES - CELL; }
inline constexpr bool InArea(int x, int y) { return x >= 0 && x < XRES && y >= 0 && y < YRES; }
