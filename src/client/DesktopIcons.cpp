// The desktop icons, kept as readable pictures: one character a pixel, '.' clear, the
// others colours from the palette below. The program's icon is the window icon's picture.
#include "client/DesktopIcons.h"

#include "WindowIcon.h"
#include "graphics/ImageEncoders.h"

namespace
{
// A page with a folded corner and a heap of sand on it.
const char *const saveIcon32[32] = {
    "................................",
    "....kkkkkkkkkkkkkkkkk...........",
    "....kwwwwwwwwwwwwwwkfk..........",
    "....kwwwwwwwwwwwwwwkffk.........",
    "....kwwwwwwwwwwwwwwkfffk........",
    "....kwwwwwwwwwwwwwwkffffk.......",
    "....kwwwwwwwwwwwwwwkfffffk......",
    "....kwwwwwwwwwwwwwwkffffffk.....",
    "....kwwwwwwwwwwwwwwkfffffffk....",
    "....kwwwwwwwwwwwwwwkkkkkkkkk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwwwwwwwwwwwwwwk....",
    "....kwwwwwwwwwyyoywwwwwwwwwk....",
    "....kwwwwwwwwyyyyoywwwwwwwwk....",
    "....kwwwwwwyyoyyyyoyywwwwwwk....",
    "....kwwwwwyyyyoyyyyoyywwwwwk....",
    "....kwwwyyoyyyyoyyyyoyyywwwk....",
    "....kwoyyyyoyyyyoyyyyoyyyywk....",
    "....kyyoyyyyoyyyyoyyyyoyyyyk....",
    "....kyyyoyyyyoyyyyoyyyyoyyyk....",
    "....kyyyyoyyyyoyyyyoyyyyoyyk....",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "................................",
};

// Drawn separately instead of scaled down from the larger picture. PictureRgba reads 16 characters
// from each of 16 rows, so every string must keep that length.
const char *const saveIcon16[16] = {
    "..kkkkkkkkk.....",
    "..kwwwwwwkfk....",
    "..kwwwwwwkffk...",
    "..kwwwwwwkfffk..",
    "..kwwwwwwkkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwyyyywwwk..",
    "..kwwyoyyyywwk..",
    "..kyyyyoyyyyok..",
    "..koyyyyoyyyyk..",
    "..kyoyyyyoyyyk..",
    "..kkkkkkkkkkkk..",
};

// Ties one picture character to an opaque colour; a new character used in a picture needs an entry
// in the table below.
struct PaletteEntry
{
    char code;
    unsigned char red, green, blue;
};

// k outline, w paper, f the folded corner, y sand, o darker grains.
const PaletteEntry palette[] = {
    {'k', 40, 40, 48}, {'w', 236, 236, 228}, {'f', 196, 196, 188}, {'y', 230, 200, 110}, {'o', 190, 150, 70},
};

std::vector<unsigned char> PictureRgba(const char *const *rows, int size)
{
    // Starts as all zeros, which is fully transparent black. A '.' or any character without a
    // palette entry matches nothing and so stays clear.
    std::vector<unsigned char> rgba(std::size_t(size) * std::size_t(size) * 4, 0);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++)
            for (const PaletteEntry &entry : palette)
                if (entry.code == rows[y][x])
                {
                    // Rows run from the top, four bytes a pixel. In the 32-pixel icon, x 4, y 1
                    // starts at byte (32 + 4) * 4 = 144; its 'k' gives 40, 40, 48 and alpha 255.
                    unsigned char *pixel = &rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
                    pixel[0] = entry.red;
                    pixel[1] = entry.green;
                    pixel[2] = entry.blue;
                    pixel[3] = 255;
                }
    return rgba;
}
} // namespace

// The size passed to PictureRgba must match the picture, as it bounds both rows and columns.
// Another size needs its own picture and its own branch here.
std::vector<unsigned char> SaveTypeIconPng(int size)
{
    if (size == 32)
        return EncodePngRgba(32, 32, PictureRgba(saveIcon32, 32));
    if (size == 16)
        return EncodePngRgba(16, 16, PictureRgba(saveIcon16, 16));
    return {};
}

// Joins two separate sources, three colour bytes a pixel and a mask of one bit a pixel, into the
// RGBA layout the encoder takes.
std::vector<unsigned char> ProgramIconPng()
{
    const unsigned char *pixels = WindowIconPixels();
    const unsigned char *mask = WindowIconMask();
    std::vector<unsigned char> rgba(std::size_t(IconSize) * IconSize * 4);
    for (int y = 0; y < IconSize; y++)
        for (int x = 0; x < IconSize; x++)
        {
            const int k = y * IconSize + x;
            // The window icon keeps 0xRRGGBB low byte first.
            unsigned char *pixel = &rgba[std::size_t(k) * 4];
            // The first and third bytes are swapped: the colour 0x123456 is stored as 56 34 12 and
            // comes out as red 12, green 34, blue 56.
            pixel[0] = pixels[k * 3 + 2];
            pixel[1] = pixels[k * 3 + 1];
            pixel[2] = pixels[k * 3];
            // Each mask row takes IconSize / 8 bytes, with the leftmost pixel in the highest bit.
            // At 48 pixels, x 10, y 2 is in byte 2 * 6 + 1 = 13 under the bit 0x20. A set bit
            // means opaque; a clear one hides the pixel, though its colour bytes are still
            // written.
            pixel[3] = (mask[y * (IconSize / 8) + x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        }
    return EncodePngRgba(IconSize, IconSize, rgba);
}
