/*
 * Computes the sine-based colour shifts and caches them for one high temperature; Prepare has to
 * run before entries are read, and recomputes only when that temperature changes.
 */
#include "graphics/HotGlowShifts.h"

#include <bit>
#include <cmath>

HotGlowShifts::Shift HotGlowShifts::Compute(float highTemperature, int step)
{
    const double gv = 3.1415 / double(highTemperature + 800.0f) * step;
    return {std::sin(gv) * 226, std::sin(gv * 4.55 + 3.14) * 34, std::sin(gv * 2.22 + 3.14) * 64};
}

bool HotGlowShifts::Holds(float highTemperature) const
{
    // Comparing bits lets a NaN match itself, where a float comparison would refill every time.
    return filled && highBits == std::bit_cast<std::uint32_t>(highTemperature);
}

void HotGlowShifts::Prepare(float highTemperature)
{
    if (Holds(highTemperature))
        return;
    for (int step = 0; step < STEPS; step++)
        shifts[step] = Compute(highTemperature, step);
    highBits = std::bit_cast<std::uint32_t>(highTemperature);
    filled = true;
}
