// One text line of the game window's HUD, rebuilt every frame into the same storage so
// that a warm frame allocates nothing. Numbers print as a text stream with precision 2
// prints them: general notation until Fixed() is asked for, two decimals from then on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class HudLine
{
public:
    // Empties the text (keeping its storage) and returns to general notation.
    void Clear();
    // Floats from here on print in fixed notation with two decimals.
    void Fixed() { fixed = true; }
    bool IsFixed() const { return fixed; }

    HudLine &operator<<(std::string_view text);
    HudLine &operator<<(char character);
    HudLine &operator<<(int number);
    HudLine &operator<<(std::int64_t number);
    HudLine &operator<<(float number);

    const std::string &Text() const { return text; }

private:
    std::string text;
    bool fixed = false;
};
