// The firework colour ramp, interpolated linearly between its fixed rows.
#include "client/LegacyFireworkColours.h"

#include <array>

namespace
{
// A fixed point of the ramp. Stops must rise in row, since the gap between neighbours is a
// divisor, and the last row must stay below the row count.
struct RampStop
{
    int row;
    int red, green, blue;
};

// Rows the ramp passes through exactly.
constexpr RampStop Stops[] = {
    {0, 255, 0, 255}, {40, 1, 0, 255},    {80, 0, 254, 255},
    {120, 0, 255, 0}, {160, 255, 253, 0}, {199, 255, 0, 0},
};

// Adds half a step away from zero before the integer division truncates: 255 to 1 at step 1 of 40
// gives 255 + (-508 - 40) / 80 = 255 - 6 = 249.
constexpr int Interpolate(int from, int to, int step, int steps)
{
    // Rounded to the nearest integer; every value stays within 0..255.
    return from + ((to - from) * step * 2 + (to >= from ? steps : -steps)) / (steps * 2);
}

constexpr std::array<std::array<unsigned char, 3>, LEGACY_FIREWORK_COLOUR_COUNT> BuildRamp()
{
    std::array<std::array<unsigned char, 3>, LEGACY_FIREWORK_COLOUR_COUNT> ramp{};
    for (int s = 0; s + 1 < static_cast<int>(std::size(Stops)); s++)
    {
        const RampStop &a = Stops[s];
        const RampStop &b = Stops[s + 1];
        const int steps = b.row - a.row;
        // Both ends are included, so an inner stop is written twice, with the same colour.
        for (int step = 0; step <= steps; step++)
        {
            auto &row = ramp[a.row + step];
            row[0] = static_cast<unsigned char>(Interpolate(a.red, b.red, step, steps));
            row[1] = static_cast<unsigned char>(Interpolate(a.green, b.green, step, steps));
            row[2] = static_cast<unsigned char>(Interpolate(a.blue, b.blue, step, steps));
        }
    }
    return ramp;
}
} // namespace

const std::array<std::array<unsigned char, 3>, LEGACY_FIREWORK_COLOUR_COUNT> LegacyFireworkColours =
    BuildRamp();
