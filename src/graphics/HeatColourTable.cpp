// The heat colour table, interpolated once at compile time between its key colours.
#include "graphics/HeatColourTable.h"

namespace
{
struct KeyColour
{
    int entry;
    int red, green, blue;
};

// The table's key entries; the entries between them run linearly from one to the next.
constexpr KeyColour heatKeys[] = {
    {0, 43, 0, 255},    {64, 0, 222, 251}, {128, 0, 255, 140}, {256, 70, 255, 1},  {384, 204, 251, 0},
    {480, 255, 207, 0}, {640, 255, 65, 0}, {736, 255, 0, 4},   {896, 255, 0, 126}, {1023, 255, 0, 212},
};

constexpr unsigned char Mix(int from, int to, int step, int span)
{
    // Rounded to the nearest integer; both ends are exact.
    return (unsigned char)((from * (span - step) + to * step + span / 2) / span);
}

constexpr std::array<HeatColour, 1024> BuildHeatColourTable()
{
    std::array<HeatColour, 1024> table{};
    for (std::size_t k = 0; k + 1 < std::size(heatKeys); k++)
    {
        const KeyColour &low = heatKeys[k];
        const KeyColour &high = heatKeys[k + 1];
        const int span = high.entry - low.entry;
        for (int step = 0; step <= span; step++)
            table[std::size_t(low.entry + step)] = {Mix(low.red, high.red, step, span),
                                                    Mix(low.green, high.green, step, span),
                                                    Mix(low.blue, high.blue, step, span)};
    }
    return table;
}
} // namespace

constinit const std::array<HeatColour, 1024> HeatColourTable = BuildHeatColourTable();

int HeatColourIndex(float temperature)
{
    // A temperature that is no number counts as 0 K, like one below the range.
    float t = temperature;
    if (t >= 9999.0f)
        t = 9999.0f;
    else if (!(t >= 0.0f))
        t = 0.0f;
    int offset = int(t * 0.11111111f) * 3;
    if (offset > 3069)
        offset = 3069;
    return offset / 3;
}
