/*
 * Appends each part to one text, numbers by way of a small stack buffer, and returns the line so
 * that parts can be chained.
 */
#include "screens/game/HudLine.h"

#include <algorithm>
#include <cstdio>

void HudLine::Clear()
{
    text.clear();
    fixed = false;
}

HudLine &HudLine::operator<<(std::string_view part)
{
    text.append(part);
    return *this;
}

HudLine &HudLine::operator<<(char character)
{
    text.push_back(character);
    return *this;
}

HudLine &HudLine::operator<<(int number)
{
    return *this << std::int64_t(number);
}

HudLine &HudLine::operator<<(std::int64_t number)
{
    // The longest value takes 20 characters and a terminator.
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(number));
    text.append(digits, length);
    return *this;
}

HudLine &HudLine::operator<<(float number)
{
    // A stream widens a float to double before formatting it; so does printf.
    char digits[64];
    const int length = std::snprintf(digits, sizeof digits, fixed ? "%.2f" : "%.2g", double(number));
    // snprintf returns the untruncated length, so it is capped at what the buffer holds.
    text.append(digits, std::min<int>(length, sizeof digits - 1));
    return *this;
}
