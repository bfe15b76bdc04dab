// The colours of temperatures, from blue at 0 K through cyan, green, yellow and red to
// magenta: entry e is the colour of 9·e kelvin.
#pragma once

#include <array>

using HeatColour = std::array<unsigned char, 3>; // red, green, blue

extern const std::array<HeatColour, 1024> HeatColourTable;

// The entry of a temperature: min(1023, trunc(clamp(T, 0, 9999) · 0.11111111)), the
// factor in single precision, so that 9207 K and more share the last entry.
int HeatColourIndex(float temperature);
