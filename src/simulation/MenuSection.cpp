#include "simulation/MenuSection.h"

#include <algorithm>
#include <iterator>

namespace
{
// Section number = row; each icon is one glyph of the icon font. Item counts
// are filled in by the game screen.
const MenuSectionInfo menuSectionTable[SC_TOTAL] = {
    {"\xC1", "Walls", 0, 1},
    {"\xC2", "Electronics", 0, 1},
    {"\xD6", "Powered Materials", 0, 1},
    {"\x99", "Sensors", 0, 1},
    {"\xE2", "Force", 0, 1},
    {"\xC3", "Explosives", 0, 1},
    {"\xC5", "Gases", 0, 1},
    {"\xC4", "Liquids", 0, 1},
    {"\xD0", "Powders", 0, 1},
    {"\xD1", "Solids", 0, 1},
    {"\xC6", "Radioactive", 0, 1},
    {"\xCC", "Special", 0, 1},
    {"\xD2", "Game Of Life", 0, 1},
    {"\xD7", "Tools", 0, 1},
    {"\xE7", "Favorites", 0, 1},
    {"\xE4", "Decoration tools", 0, 1},
};
} // namespace

MenuSectionInfo *BuildMenuSectionTable(int *count)
{
    *count = SC_TOTAL;
    MenuSectionInfo *copy = new MenuSectionInfo[SC_TOTAL];
    std::copy(std::begin(menuSectionTable), std::end(menuSectionTable), copy);
    return copy;
}
