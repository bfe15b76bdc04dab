/*
 * Compares the built-in wall and menu section tables with literal copies of their expected
 * contents. The build functions hand over a new array and report its length through a pointer; the
 * tests hold it in a unique_ptr and index it by the wall or section constants. Further tests check
 * that a Simulation carries the same rows and that each wall's icon generator draws the picture
 * for its own type. A changed name, colour or position in a table therefore has to be changed here
 * too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
// One expected row. The number is used as the index into the built table, so a row stored at the
// wrong place shows up as a mismatch of all its texts.
struct WallRow
{
    int number;
    const char *name, *identifier;
    int colour, glow, drawStyle;
};

// Every row's identity and look, in wall-number order.
const WallRow expectedWalls[] = {
    {WL_ERASE, "ERASE", "DEFAULT_WL_ERASE", 0x808080, 0x000000, 0},
    {WL_WALLELEC, "CONDUCTIVE WALL", "DEFAULT_WL_CNDTW", 0xC0C0C0, 0x101010, 0},
    {WL_EWALL, "EWALL", "DEFAULT_WL_EWALL", 0x808080, 0x808080, 0},
    {WL_DETECT, "DETECTOR", "DEFAULT_WL_DTECT", 0xFF8080, 0xFF2008, 1},
    {WL_STREAM, "STREAMLINE", "DEFAULT_WL_STRM", 0x808080, 0x000000, 0},
    {WL_FAN, "FAN", "DEFAULT_WL_FAN", 0x8080FF, 0x000000, 1},
    {WL_ALLOWLIQUID, "LIQUID WALL", "DEFAULT_WL_LIQD", 0xC0C0C0, 0x101010, 2},
    {WL_DESTROYALL, "ABSORB WALL", "DEFAULT_WL_ABSRB", 0x808080, 0x000000, 1},
    {WL_WALL, "WALL", "DEFAULT_WL_WALL", 0x808080, 0x000000, 3},
    {WL_ALLOWAIR, "AIRONLY WALL", "DEFAULT_WL_AIR", 0x3C3C3C, 0x000000, 1},
    {WL_ALLOWPOWDER, "POWDER WALL", "DEFAULT_WL_POWDR", 0x575757, 0x000000, 1},
    {WL_ALLOWALLELEC, "CONDUCTOR", "DEFAULT_WL_CNDTR", 0xFFFF22, 0x101010, 2},
    {WL_EHOLE, "EHOLE", "DEFAULT_WL_EHOLE", 0x242424, 0x101010, 0},
    {WL_ALLOWGAS, "GAS WALL", "DEFAULT_WL_GAS", 0x579777, 0x000000, 1},
    {WL_GRAV, "GRAVITY WALL", "DEFAULT_WL_GRVTY", 0xFFEE00, 0xAA9900, 4},
    {WL_ALLOWENERGY, "ENERGY WALL", "DEFAULT_WL_ENRGY", 0xFFAA00, 0xAA5500, 4},
    {WL_BLOCKAIR, "AIRBLOCK WALL", "DEFAULT_WL_NOAIR", 0xDCDCDC, 0x000000, 1},
    {WL_ERASEALL, "ERASEALL", "DEFAULT_WL_ERASEA", 0x808080, 0x000000, 0},
};

TEST(WallTypeTest, TableHoldsEveryWallInNumberOrder)
{
    int count = 0;
    // The array form of unique_ptr is needed because the table is an array the caller owns, which
    // has to be released with delete[].
    std::unique_ptr<WallType[]> table(BuildWallTable(&count));
    // Stops the test before the loop, as indexing a shorter table would read past its end.
    ASSERT_EQ(count, 18);
    for (const WallRow &row : expectedWalls)
    {
        const WallType &wall = table[row.number];
        SCOPED_TRACE(row.identifier);
        EXPECT_STREQ(wall.Name, row.name);
        EXPECT_STREQ(wall.Identifier, row.identifier);
        EXPECT_EQ(wall.Colour, row.colour);
        EXPECT_EQ(wall.GlowColour, row.glow);
        EXPECT_EQ(wall.DrawStyle, row.drawStyle);
        // Has to be an assertion: building a std::string from a null pointer on the next line is
        // undefined. Descriptions are only checked for a length above 10, apart from the two
        // compared in full after the loop.
        ASSERT_NE(wall.Description, nullptr);
        EXPECT_GT(std::string(wall.Description).size(), 10u);
    }
    EXPECT_STREQ(table[WL_GRAV].Description,
                 "Gravity wall. Newtonian Gravity has no effect inside a box drawn with this.");
    EXPECT_STREQ(table[WL_EHOLE].Description, "E-Hole. absorbs particles, releases them when powered.");
}

TEST(WallTypeTest, EachCallReturnsItsOwnCopy)
{
    int count = 0;
    std::unique_ptr<WallType[]> first(BuildWallTable(&count));
    first[WL_WALL].Colour = 0x123456;
    // The first table is still alive and altered at this point. If both calls returned the same
    // storage, the changed 0x123456 would show up here in place of 0x808080.
    std::unique_ptr<WallType[]> second(BuildWallTable(&count));
    EXPECT_EQ(second[WL_WALL].Colour, 0x808080);
}

TEST(MenuSectionTest, TableHoldsTheSixteenSections)
{
    // The glyph is unsigned because the codes are above 0x7F. Where plain char is signed, 0xC1
    // read from the icon would be negative and never equal the constant, hence the cast in the
    // comparison below.
    struct Row
    {
        int number;
        unsigned char glyph;
        const char *name;
    };
    const Row expected[] = {
        {SC_WALL, 0xC1, "Walls"},
        {SC_ELEC, 0xC2, "Electronics"},
        {SC_POWERED, 0xD6, "Powered Materials"},
        {SC_SENSOR, 0x99, "Sensors"},
        {SC_FORCE, 0xE2, "Force"},
        {SC_EXPLOSIVE, 0xC3, "Explosives"},
        {SC_GAS, 0xC5, "Gases"},
        {SC_LIQUID, 0xC4, "Liquids"},
        {SC_POWDERS, 0xD0, "Powders"},
        {SC_SOLIDS, 0xD1, "Solids"},
        {SC_NUCLEAR, 0xC6, "Radioactive"},
        {SC_SPECIAL, 0xCC, "Special"},
        {SC_LIFE, 0xD2, "Game Of Life"},
        {SC_TOOL, 0xD7, "Tools"},
        {SC_FAVORITES, 0xE7, "Favorites"},
        {SC_DECO, 0xE4, "Decoration tools"},
    };
    int count = 0;
    std::unique_ptr<MenuSectionInfo[]> table(BuildMenuSectionTable(&count));
    ASSERT_EQ(count, 16);
    for (const Row &row : expected)
    {
        const MenuSectionInfo &section = table[row.number];
        SCOPED_TRACE(row.name);
        // The icon is a zero-terminated string that must hold exactly one character, so its length
        // is checked before the character itself.
        ASSERT_EQ(std::string(section.icon).size(), 1u);
        EXPECT_EQ((unsigned char)section.icon[0], row.glyph);
        EXPECT_STREQ(section.name, row.name);
        EXPECT_EQ(section.itemcount, 0);
        EXPECT_EQ(section.visible, 1);
    }
}

TEST(WallTypeTest, SimulationKeepsCopiesOfBothTables)
{
    auto sim = std::make_unique<Simulation>();
    EXPECT_STREQ(sim->wallTypes[WL_GRAV].Identifier, "DEFAULT_WL_GRVTY");
    EXPECT_STREQ(sim->wallTypes[WL_ERASEALL].Name, "ERASEALL");
    EXPECT_STREQ(sim->menuSections[SC_DECO].name, "Decoration tools");
    // A set drops duplicates, so reaching 18 entries proves that 18 different identifiers exist.
    // Two rows sharing one would leave 17.
    std::set<std::string> identifiers;
    for (const WallType &wall : sim->wallTypes)
        identifiers.insert(wall.Identifier);
    EXPECT_EQ(identifiers.size(), 18u);
}
// The game screen makes every tool button's picture through the row's generator.
TEST(WallTypeTest, EveryRowMakesTheRenderersIconOfItsType)
{
    int count = 0;
    std::unique_ptr<WallType[]> table(BuildWallTable(&count));
    for (int type = 0; type < count; type++)
    {
        SCOPED_TRACE(table[type].Identifier);
        ASSERT_NE(table[type].IconGenerator, nullptr);
        // The generator receives only a width and a height, so the wall type has to be built into
        // each row's function. A row with its neighbour's generator would fail the pixel
        // comparison below.
        std::unique_ptr<ImageBuffer> made(table[type].IconGenerator(26, 14));
        std::unique_ptr<ImageBuffer> expected(Renderer::WallIcon(type, 26, 14));
        ASSERT_TRUE(made && expected);
        // The size is settled before the buffers are compared, because std::equal reads 26 * 14 =
        // 364 pixels without knowing where a buffer ends.
        ASSERT_EQ(made->Width, 26);
        ASSERT_EQ(made->Height, 14);
        EXPECT_TRUE(std::equal(made->Buffer, made->Buffer + 26 * 14, expected->Buffer));
    }
}
} // namespace
