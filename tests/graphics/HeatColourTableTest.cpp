/*
 * Checks chosen colours of the heat table, first and last entries included, and how a temperature
 * becomes an index into it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "graphics/HeatColourTable.h"

namespace
{
TEST(HeatColourTableTest, KeyEntries)
{
    const struct
    {
        int entry;
        HeatColour colour;
    } keys[] = {{0, {43, 0, 255}},    {64, {0, 222, 251}},  {128, {0, 255, 140}}, {256, {70, 255, 1}},
                {384, {204, 251, 0}}, {480, {255, 207, 0}}, {640, {255, 65, 0}},  {736, {255, 0, 4}},
                {896, {255, 0, 126}}, {1023, {255, 0, 212}}};
    for (const auto &key : keys)
        EXPECT_EQ(HeatColourTable[key.entry], key.colour) << key.entry;
}

TEST(HeatColourTableTest, TemperaturesIndexInStepsOfNineKelvin)
{
    // The index is the temperature divided by 9, rounded down and held within 0 to 1023: 273.15 /
    // 9 = 30.35 gives 30, and 9206 / 9 = 1022.9 gives 1022.
    const struct
    {
        float temperature;
        int entry;
    } cases[] = {{-50, 0},     {0, 0},       {8.9f, 0},    {9.1f, 1},    {273.15f, 30},
                 {9206, 1022}, {9207, 1023}, {9999, 1023}, {1e30f, 1023}};
    for (const auto &c : cases)
        EXPECT_EQ(HeatColourIndex(c.temperature), c.entry) << c.temperature;
    EXPECT_EQ(HeatColourIndex(std::numeric_limits<float>::quiet_NaN()), 0);
}
} // namespace
