// The menu sections that element and tool buttons are grouped in.
#pragma once

struct MenuSectionInfo
{
    const char *icon;  // one glyph of the icon font
    const char *name;
    int itemcount;
    int visible;
};

constexpr int SC_WALL = 0;
constexpr int SC_ELEC = 1;
constexpr int SC_POWERED = 2;
constexpr int SC_SENSOR = 3;
constexpr int SC_FORCE = 4;
constexpr int SC_EXPLOSIVE = 5;
constexpr int SC_GAS = 6;
constexpr int SC_LIQUID = 7;
constexpr int SC_POWDERS = 8;
constexpr int SC_SOLIDS = 9;
constexpr int SC_NUCLEAR = 10;
constexpr int SC_SPECIAL = 11;
constexpr int SC_LIFE = 12;
constexpr int SC_TOOL = 13;
constexpr int SC_FAVORITES = 14;
constexpr int SC_DECO = 15;
constexpr int SC_CRACKER = 16;  // hidden
constexpr int SC_CRACKER2 = 17; // hidden
constexpr int SC_TOTAL = 16;

// A newly allocated copy of the 16 sections; *count = 16. The caller frees it with delete[].
MenuSectionInfo *BuildMenuSectionTable(int *count);
