// The frame to an SDL surface: a straight row copy when the surface has the frame's
// own pixel layout, else each channel moved into the surface's format; optionally
// doubled, optionally composed as a red-cyan anaglyph.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "SdlFrontEnd.h"
#include "common/WindowSizes.h"

namespace
{
// One composed row, reused from frame to frame (main thread only).
Pixel composedRow[WINDOWW];

// The anaglyph rule on one pair of samples, in single precision as the rule has it; the
// row loop below runs it four or more pixels at a time.
inline int Mixed(int a, int m)
{
    return int(0.69f * float(a) + 0.3f * float(std::min(m, 255)));
}

inline Pixel ComposeAnaglyph(Pixel left, Pixel right)
{
    return PixRGB(Mixed(PixR(left), PixG(left) + PixB(left)), int(0.3f * float(PixG(right))),
                  Mixed(PixB(right), PixR(right) + PixG(right)));
}

void ComposeAnaglyphRow(const Pixel *frame, int y, int depth)
{
    const Pixel *row = frame + y * WINDOWW;
    // Columns whose two samples both lie inside the frame need no tests.
    const int first = std::min(WINDOWW, std::abs(depth));
    const int last = std::max(first, WINDOWW - std::abs(depth));
    for (int x = 0; x < first; x++)
        composedRow[x] = AnaglyphPixel(frame, x, y, depth);
    const Pixel *__restrict left = row - depth;
    const Pixel *__restrict right = row + depth;
    Pixel *__restrict out = composedRow;
    for (int x = first; x < last; x++)
        out[x] = ComposeAnaglyph(left[x], right[x]);
    for (int x = last; x < WINDOWW; x++)
        composedRow[x] = AnaglyphPixel(frame, x, y, depth);
}

// The value of one frame pixel in the surface's format.
Uint32 MapToFormat(Pixel pixel, const SDL_PixelFormat *format)
{
    return (Uint32(PixR(pixel) >> format->Rloss) << format->Rshift) |
           (Uint32(PixG(pixel) >> format->Gloss) << format->Gshift) |
           (Uint32(PixB(pixel) >> format->Bloss) << format->Bshift);
}

void StoreValue(Uint8 *destination, Uint32 value, int bytesPerPixel)
{
    switch (bytesPerPixel)
    {
    case 1:
        *destination = Uint8(value);
        break;
    case 2:
        *reinterpret_cast<Uint16 *>(destination) = Uint16(value);
        break;
    case 3:
        destination[0] = Uint8(value);
        destination[1] = Uint8(value >> 8);
        destination[2] = Uint8(value >> 16);
        break;
    default:
        *reinterpret_cast<Uint32 *>(destination) = value;
        break;
    }
}

// The source row at frame column count `columns`, written `scale` times across and
// `scale` rows down, starting at the row `destination`.
void WriteNativeRow(Uint8 *destination, int pitch, const Pixel *source, int columns, int scale)
{
    Uint32 *row = reinterpret_cast<Uint32 *>(destination);
    if (scale == 1)
    {
        std::memcpy(row, source, std::size_t(columns) * sizeof(Pixel));
        return;
    }
    if (scale == 2)
    {
        // Each frame pixel as one 8-byte store of the pixel twice.
        for (int x = 0; x < columns; x++)
        {
            const std::uint64_t pair = std::uint64_t(source[x]) * 0x100000001ull;
            std::memcpy(row + 2 * x, &pair, sizeof pair);
        }
    }
    else
        for (int x = 0; x < columns; x++)
            for (int k = 0; k < scale; k++)
                row[x * scale + k] = source[x];
    for (int k = 1; k < scale; k++)
        std::memcpy(destination + k * pitch, row, std::size_t(columns) * scale * sizeof(Uint32));
}

void WriteConvertedRow(Uint8 *destination, int pitch, const Pixel *source, int columns, int scale,
                       const SDL_PixelFormat *format)
{
    const int bytes = format->BytesPerPixel;
    for (int x = 0; x < columns; x++)
    {
        const Uint32 value = MapToFormat(source[x], format);
        for (int k = 0; k < scale; k++)
            StoreValue(destination + (x * scale + k) * bytes, value, bytes);
    }
    for (int k = 1; k < scale; k++)
        std::memcpy(destination + k * pitch, destination, std::size_t(columns) * scale * bytes);
}
} // namespace

Pixel AnaglyphPixel(const Pixel *frame, int x, int y, int depth)
{
    // A sample outside the frame contributes nothing.
    const int leftX = x - depth;
    const int rightX = x + depth;
    const Pixel left = leftX >= 0 && leftX < WINDOWW ? frame[y * WINDOWW + leftX] : 0;
    const Pixel right = rightX >= 0 && rightX < WINDOWW ? frame[y * WINDOWW + rightX] : 0;
    return ComposeAnaglyph(left, right);
}

void BlitFrame(SDL_Surface *surface, const Pixel *frame, int scale, int depth)
{
    if (!surface)
        return;
    const bool mustLock = SDL_MUSTLOCK(surface);
    if (mustLock && SDL_LockSurface(surface) < 0)
        return;
    // The native layout is 0x00RRGGBB in 4-byte pixels; a 3-byte surface with the same
    // channel masks maps the same colour but must not receive 4-byte words.
    const bool native =
        surface->format->BytesPerPixel == 4 && SDL_MapRGB(surface->format, 0x33, 0x55, 0x77) == 0x335577;
    // A surface smaller than the scaled frame gets the part that fits.
    const int columns = std::min(WINDOWW, surface->w / scale);
    const int rows = std::min(WINDOWH, surface->h / scale);
    const int pitch = native ? surface->pitch & ~3 : surface->pitch;
    Uint8 *destination = static_cast<Uint8 *>(surface->pixels);
    for (int y = 0; y < rows; y++)
    {
        const Pixel *source = frame + y * WINDOWW;
        if (depth != 0)
        {
            ComposeAnaglyphRow(frame, y, depth);
            source = composedRow;
        }
        if (native)
            WriteNativeRow(destination, pitch, source, columns, scale);
        else
            WriteConvertedRow(destination, pitch, source, columns, scale, surface->format);
        destination += pitch * scale;
    }
    if (mustLock)
        SDL_UnlockSurface(surface);
    // Only the video surface has a window to update.
    if (surface == SDL_GetVideoSurface())
        SDL_UpdateRect(surface, 0, 0, 0, 0);
}
