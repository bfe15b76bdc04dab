// The window icon, kept as a readable picture: one character a pixel, '.' outside
// the shape (clear in the mask), the others colours from the palette below.
#include <array>

#include "WindowIcon.h"

namespace
{
// BuiltIcon reads IconSize characters from each of the IconSize rows without checking lengths, so
// every string must keep its 48 characters and no row may be removed.
const char *const iconRows[IconSize] = {
    "......kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk......",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "..kknnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnkk..",
    ".kknnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnkk.",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnk.",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnk.",
    "kknnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnnyynnnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnyynynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnynyynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnnyynnnynnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnyynynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnynyynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnynnnnyynnnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnyynynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnynyynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnnyynnnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnyynynnnnynnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnynyynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnnyynnnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnyynynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnynnnnnnynyynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnnyynnnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnyynynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnynyynnnnnnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnnnnnyynnnnnnnnynnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnnnyyyyoyyyyyynnnnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnnyyyyoyyyyyyyyyynnnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnnnyyyoyyyyyyyyyyoyynnnnnnnnnnnnnkk",
    "kknnnnnnnnnnnnyyyoyyyyyyyyyyoyyyyyynnnnnnnnnnnkk",
    "kknnnnnnnnnnnyyoyyyyyyyyyyoyyyyyyyyynnnnnnnnnnkk",
    "kknnnnnnnnnnyoyyyyyyyyyyoyyyyyyyyyyoynnnnnnnnnkk",
    "kknnnnnnnnnoyyyyyyyyyyoyyyyyyyyyyoyyyynnnnnnnnkk",
    "kknnnnnnnnyyyyyyyyyyoyyyyyyyyyyoyyyyyyynnnnnnnkk",
    "kknnnnnnnyyyyyyyyyoyyyyyyyyyyoyyyyyyyyyynnnnnnkk",
    "kknnnnnnyyyyyyyyoyyyyyyyyyyoyyyyyyyyyyoyynnnnnkk",
    "kknnnnnnyyyyyyoyyyyyyyyyyoyyyyyyyyyyoyyyynnnnnkk",
    "kknnnnnyyyyyoyyyyyyyyyyoyyyyyyyyyyoyyyyyyynnnnkk",
    "kknnnnyyyyoyyyyyyyyyyoyyyyyyyyyyoyyyyyyyyyynnnkk",
    "kknnnyyyoyyyyyyyyyyoyyyyyyyyyyoyyyyyyyyyyoyynnkk",
    "kknnnyoyyyyyyyyyyoyyyyyyyyyyoyyyyyyyyyyoyyyynnkk",
    ".knnnyyyyyyyyyyoyyyyyyyyyyoyyyyyyyyyyoyyyyyynnk.",
    ".knnnyyyyyyyyoyyyyyyyyyyoyyyyyyyyyyoyyyyyyyynnk.",
    ".kknnyyyyyyoyyyyyyyyyyoyyyyyyyyyyoyyyyyyyyyynkk.",
    "..kknyyyyoyyyyyyyyyyoyyyyyyyyyyoyyyyyyyyyyoykk..",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "......kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk......",
};

// One colour of the picture. A character used in iconRows but absent from the palette would come
// out as opaque black, because the pixels start at zero and the mask looks only for '.'.
struct PaletteEntry
{
    char code;
    unsigned char red, green, blue;
};

// k frame, n night-blue background, y sand, o darker grains.
const PaletteEntry palette[] = {
    {'k', 24, 24, 32}, {'n', 20, 40, 80}, {'y', 230, 200, 110}, {'o', 190, 150, 70}, {'.', 0, 0, 0},
};

// The finished icon in the layout SDL takes: 48 * 48 * 3 = 6912 bytes of colour and 48 * 48 / 8 =
// 288 bytes of mask. The mask has to start zeroed, since its bits are only ever ORed in.
struct Icon
{
    std::array<unsigned char, IconSize * IconSize * 3> pixels{};
    std::array<unsigned char, IconSize * IconSize / 8> mask{};
};

// Builds the icon on the first call and returns the same object from then on. Initialisation of a
// local static is thread-safe, and the object lives until the program ends, so pointers into it
// stay valid.
const Icon &BuiltIcon()
{
    static const Icon icon = [] {
        Icon built;
        for (int y = 0; y < IconSize; y++)
            for (int x = 0; x < IconSize; x++)
            {
                const char code = iconRows[y][x];
                // The loop does not stop at a match, so if a code were listed twice the later
                // entry would win.
                for (const PaletteEntry &entry : palette)
                    if (entry.code == code)
                    {
                        // Rows follow each other without padding: row 1, column 3 starts at byte
                        // (48 + 3) * 3 = 153. An 'n' there, with red 20, green 40 and blue 80,
                        // would be stored as 80, 40, 20.
                        unsigned char *pixel = &built.pixels[(y * IconSize + x) * 3];
                        // The 24-bit value 0xRRGGBB, low byte first.
                        pixel[0] = entry.blue;
                        pixel[1] = entry.green;
                        pixel[2] = entry.red;
                    }
                // The leftmost pixel of each group of eight takes the highest bit. Row 1 begins
                // with three dots, so its columns 3 to 7 set 0x10 down to 0x01 and its first mask
                // byte, at index 6, becomes 0x1F.
                if (code != '.')
                    built.mask[y * (IconSize / 8) + x / 8] |= 0x80 >> (x % 8);
            }
        return built;
    }();
    return icon;
}
} // namespace

// The caller borrows the static array and must neither free it nor write to it.
const unsigned char *WindowIconPixels()
{
    return BuiltIcon().pixels.data();
}

const unsigned char *WindowIconMask()
{
    return BuiltIcon().mask.data();
}
