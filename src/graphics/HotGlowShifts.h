// The colour shifts of the hot glow. An element glows by the step of its temperature
// below its high temperature, one of 801 steps, and each step shifts the three channels
// by a sine of it. A table holds the shifts of every step for one high temperature,
// worked out with the glow's own arithmetic, so that a colour shifted from the table is
// the one the sines give, to the bit.
#pragma once

#include <array>
#include <cstdint>

class HotGlowShifts
{
public:
    static constexpr int STEPS = 801;

    struct Shift
    {
        double red, green, blue;
    };

    // The shifts of step 0 .. STEPS - 1 below the high temperature.
    static Shift Compute(float highTemperature, int step);

    // Fills the table for this high temperature, unless it holds it already.
    void Prepare(float highTemperature);
    bool Holds(float highTemperature) const;
    const Shift &operator[](int step) const { return shifts[step]; }

private:
    bool filled = false;
    std::uint32_t highBits = 0;
    std::array<Shift, STEPS> shifts{};
};
