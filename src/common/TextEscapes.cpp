// The fixed colours of the TEXT_COLOUR escape.
#include "common/TextEscapes.h"

// Searches the table from the front and writes the outputs only on a match, so a caller can keep
// its current colour by ignoring a false result.
bool TextColourOfLetter(char letter, int &r, int &g, int &b)
{
    struct Entry
    {
        char letter;
        unsigned char r, g, b;
    };
    // Channels are stored as bytes and widen to int when assigned.
    static constexpr Entry colours[] = {
        {TEXT_BLUE, 0, 0, 255},      {TEXT_GREY, 192, 192, 192}, {TEXT_LIGHTRED, 255, 75, 75},
        {TEXT_ORANGE, 255, 216, 32}, {TEXT_RED, 255, 0, 0},      {TEXT_LIGHTBLUE, 32, 170, 255},
        {TEXT_WHITE, 255, 255, 255},
    };
    for (const Entry &entry : colours)
        if (entry.letter == letter)
        {
            r = entry.r;
            g = entry.g;
            b = entry.b;
            return true;
        }
    return false;
}
