/*
 * Holds the fixed table of wall types and hands out copies of it that the caller may change. Each
 * row is placed at the index of its WL_ number, so code can go straight from a wall number to its
 * colours, texts and icon function. All 18 rows are needed: a missing last row would be
 * zero-filled, with null pointers. WL_FLOODHELPER, 255, has no row and must not be used as an
 * index.
 */
#include "simulation/WallType.h"

#include <algorithm>
#include <iterator>

#include "graphics/Renderer.h"

namespace
{
// The icon generator of one wall row: the renderer's wall icon of that type.
template <int Type> ImageBuffer *WallIconOf(int width, int height)
{
    // The wall number is a template argument because the table stores a plain function pointer
    // that takes only a width and a height. Each row thus gets its own instance with the number
    // built in.
    return Renderer::WallIcon(Type, width, height);
}

// Wall number = row.
const WallType wallTable[UI_WALLCOUNT] = {
    {0x808080, 0x000000, 0, &WallIconOf<WL_ERASE>, "ERASE", "DEFAULT_WL_ERASE", "Erases walls."},
    {0xC0C0C0, 0x101010, 0, &WallIconOf<WL_WALLELEC>, "CONDUCTIVE WALL", "DEFAULT_WL_CNDTW",
     "Blocks everything. Conductive."},
    {0x808080, 0x808080, 0, &WallIconOf<WL_EWALL>, "EWALL", "DEFAULT_WL_EWALL",
     "E-Wall. Becomes transparent when electricity is connected."},
    {0xFF8080, 0xFF2008, 1, &WallIconOf<WL_DETECT>, "DETECTOR", "DEFAULT_WL_DTECT",
     "Detector. Generates electricity when a particle is inside."},
    {0x808080, 0x000000, 0, &WallIconOf<WL_STREAM>, "STREAMLINE", "DEFAULT_WL_STRM",
     "Streamline. Set start point of a streamline."},
    {0x8080FF, 0x000000, 1, &WallIconOf<WL_FAN>, "FAN", "DEFAULT_WL_FAN",
     "Fan. Accelerates air. Use the line tool to set direction and strength."},
    {0xC0C0C0, 0x101010, 2, &WallIconOf<WL_ALLOWLIQUID>, "LIQUID WALL", "DEFAULT_WL_LIQD",
     "Allows liquids, blocks all other particles. Conductive."},
    {0x808080, 0x000000, 1, &WallIconOf<WL_DESTROYALL>, "ABSORB WALL", "DEFAULT_WL_ABSRB",
     "Absorbs particles but lets air currents through."},
    {0x808080, 0x000000, 3, &WallIconOf<WL_WALL>, "WALL", "DEFAULT_WL_WALL",
     "Basic wall, blocks everything."},
    {0x3C3C3C, 0x000000, 1, &WallIconOf<WL_ALLOWAIR>, "AIRONLY WALL", "DEFAULT_WL_AIR",
     "Allows air, but blocks all particles."},
    {0x575757, 0x000000, 1, &WallIconOf<WL_ALLOWPOWDER>, "POWDER WALL", "DEFAULT_WL_POWDR",
     "Allows powders, blocks all other particles."},
    {0xFFFF22, 0x101010, 2, &WallIconOf<WL_ALLOWALLELEC>, "CONDUCTOR", "DEFAULT_WL_CNDTR",
     "Conductor. Allows all particles to pass through and conducts electricity."},
    {0x242424, 0x101010, 0, &WallIconOf<WL_EHOLE>, "EHOLE", "DEFAULT_WL_EHOLE",
     "E-Hole. absorbs particles, releases them when powered."},
    {0x579777, 0x000000, 1, &WallIconOf<WL_ALLOWGAS>, "GAS WALL", "DEFAULT_WL_GAS",
     "Allows gases, blocks all other particles."},
    {0xFFEE00, 0xAA9900, 4, &WallIconOf<WL_GRAV>, "GRAVITY WALL", "DEFAULT_WL_GRVTY",
     "Gravity wall. Newtonian Gravity has no effect inside a box drawn with this."},
    {0xFFAA00, 0xAA5500, 4, &WallIconOf<WL_ALLOWENERGY>, "ENERGY WALL", "DEFAULT_WL_ENRGY",
     "Allows energy particles, blocks all other particles."},
    {0xDCDCDC, 0x000000, 1, &WallIconOf<WL_BLOCKAIR>, "AIRBLOCK WALL", "DEFAULT_WL_NOAIR",
     "Allows all particles, but blocks air."},
    {0x808080, 0x000000, 0, &WallIconOf<WL_ERASEALL>, "ERASEALL", "DEFAULT_WL_ERASEA",
     "Erases walls, particles, and signs."},
};
} // namespace

// The count is written before the allocation, and count must not be null because it is
// dereferenced unchecked.
WallType *BuildWallTable(int *count)
{
    *count = UI_WALLCOUNT;
    // The array form of new is what makes delete[] the matching release.
    WallType *copy = new WallType[UI_WALLCOUNT];
    // This copies the pointers in each row, not the text behind them. The strings are literals
    // shared by all copies, so a caller frees the array but never a Name, Identifier or
    // Description.
    std::copy(std::begin(wallTable), std::end(wallTable), copy);
    return copy;
}
