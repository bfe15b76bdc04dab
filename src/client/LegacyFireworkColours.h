// The firework colour ramp of old saves: 200 rows of red, green and blue, from magenta through blue,
// cyan, green and yellow to red. Old firework particles are converted to embers of these colours.
#pragma once

#include <array>

constexpr int LEGACY_FIREWORK_COLOUR_COUNT = 200;

extern const std::array<std::array<unsigned char, 3>, LEGACY_FIREWORK_COLOUR_COUNT> LegacyFireworkColours;
