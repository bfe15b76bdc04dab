// The toolkit's colour value type: red, green, blue and alpha bytes, in that order.
#pragma once

namespace ui
{
struct Colour
{
    unsigned char Red;
    unsigned char Green;
    unsigned char Blue;
    unsigned char Alpha;

    constexpr Colour() : Red(0), Green(0), Blue(0), Alpha(255) {}
    constexpr Colour(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha = 255)
        : Red(red), Green(green), Blue(blue), Alpha(alpha)
    {
    }

    constexpr bool operator==(const Colour &other) const = default;
};
} // namespace ui
