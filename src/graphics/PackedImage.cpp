// Reading and writing packed images ("SBi"): planes of red, green and blue through bzip2.
#include "graphics/PackedImage.h"

#include <bzlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"

namespace
{
constexpr unsigned char Magic[3] = {'S', 'B', 'i'};
constexpr unsigned char Version = 1;

// bzip2's own bound for the output of a stream that does not shrink: 1% and 600 bytes
// over the input. Without it small and noisy images could not be packed at all.
std::size_t CompressedRoom(std::size_t planes)
{
    return planes + planes / 100 + 600;
}

// Gathers each pixel from three places: with count 4, pixel 1 takes bytes 1, 5 and 9. The result
// comes from malloc, so it must be released with std::free; null when there is no memory.
Pixel *PixelsFromPlanes(const unsigned char *planes, std::size_t count)
{
    auto *pixels = static_cast<Pixel *>(std::malloc(sizeof(Pixel) * count));
    if (!pixels)
        return nullptr;
    for (std::size_t i = 0; i < count; i++)
        pixels[i] = PixRGB(planes[i], planes[count + i], planes[2 * count + i]);
    return pixels;
}

// Decompresses into exactly room bytes; the bzip2 code, and the size reached in got.
int DecompressInto(const void *data, int length, char *out, std::size_t room, unsigned int &got)
{
    // bzip2 reads got as the capacity of out and overwrites it with the bytes produced. A stream
    // that holds more than room ends in an error code, not in a write past the buffer.
    got = static_cast<unsigned int>(room);
    return BZ2_bzBuffToBuffDecompress(out, &got, const_cast<char *>(static_cast<const char *>(data)),
                                      static_cast<unsigned int>(length), 0, 0);
}
// Frees the unpacked pixels whether or not the ImageBuffer could be built, and turns a failed
// allocation into null. The size is capped because UnpackImage takes its length as an int.
ImageBuffer *UnpackBytes(const unsigned char *data, std::size_t size)
{
    int width = 0, height = 0;
    Pixel *pixels = Canvas::UnpackImage(data, int(std::min<std::size_t>(size, 0x7FFFFFFF)), &width, &height);
    if (!pixels)
        return nullptr;
    ImageBuffer *image = nullptr;
    try
    {
        image = new ImageBuffer(pixels, width, height);
    }
    catch (const std::bad_alloc &)
    {
    }
    std::free(pixels);
    return image;
}
} // namespace

bool PackedImageSizeAllowed(std::int64_t width, std::int64_t height)
{
    // The sides are bounded before they are multiplied: each is then at most 2^24, so the product
    // stays within 2^48 and cannot overflow.
    return width >= 1 && height >= 1 && width <= PackedImageMaxPixels && height <= PackedImageMaxPixels &&
           width * height <= PackedImageMaxPixels;
}

unsigned char *Canvas::PackImage(const Pixel *pixels, int width, int height, int *length)
{
    // The side limit is separate from the pixel limit: 65536 × 1 is few enough pixels, but 65536
    // does not fit the 16 bits the header has for a side.
    if (!pixels || !length || !PackedImageSizeAllowed(width, height) || width > PackedImageMaxSide ||
        height > PackedImageMaxSide)
        return nullptr;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    auto *planes = static_cast<unsigned char *>(std::malloc(3 * count));
    // Even a 1 × 1 image gets 603 bytes here: 3 of planes, 0 for the percentage and 600 fixed.
    const std::size_t room = CompressedRoom(3 * count);
    auto *result = static_cast<unsigned char *>(std::malloc(PackedImageHeaderSize + room));
    // One of the two may have succeeded, so both are freed; freeing null does nothing.
    if (!planes || !result)
    {
        std::free(planes);
        std::free(result);
        return nullptr;
    }
    for (std::size_t i = 0; i < count; i++)
    {
        planes[i] = static_cast<unsigned char>(PixR(pixels[i]));
        planes[count + i] = static_cast<unsigned char>(PixG(pixels[i]));
        planes[2 * count + i] = static_cast<unsigned char>(PixB(pixels[i]));
    }

    std::memcpy(result, Magic, sizeof(Magic));
    result[3] = Version;
    // Low byte first: a width of 300 (0x012C) is stored as 44, 1.
    result[4] = static_cast<unsigned char>(width & 0xFF);
    result[5] = static_cast<unsigned char>((width >> 8) & 0xFF);
    result[6] = static_cast<unsigned char>(height & 0xFF);
    result[7] = static_cast<unsigned char>((height >> 8) & 0xFF);

    // Holds the room on the way in and the size of the finished stream on the way out.
    auto compressed = static_cast<unsigned int>(room);
    // Block size 9 is bzip2's largest (900k); the zeros mean no progress output and the default
    // work factor.
    const int error = BZ2_bzBuffToBuffCompress(reinterpret_cast<char *>(result + PackedImageHeaderSize), &compressed,
                                               reinterpret_cast<char *>(planes), static_cast<unsigned int>(3 * count),
                                               9, 0, 0);
    std::free(planes);
    if (error != BZ_OK)
    {
        std::free(result);
        return nullptr;
    }
    *length = PackedImageHeaderSize + int(compressed);
    // Hands back only what the image takes.
    if (void *fitted = std::realloc(result, std::size_t(*length)))
        result = static_cast<unsigned char *>(fitted);
    return result;
}

Pixel *Canvas::UnpackImage(const unsigned char *data, int length, int *width, int *height)
{
    // With at least 16 bytes the header can be read whole, and the length left for the stream is
    // positive.
    if (!data || length < 16)
    {
        std::printf("Image empty\n");
        return nullptr;
    }
    if (std::memcmp(data, Magic, sizeof(Magic)) != 0)
    {
        std::printf("Image header invalid\n");
        return nullptr;
    }
    // Bytes 44 and 1 give 44 + 256 = 300. Two bytes cannot make a negative side, but they can make
    // zero, which the size check refuses.
    const int w = data[4] | (data[5] << 8);
    const int h = data[6] | (data[7] << 8);
    // Checked before anything is allocated: the sizes come from the network.
    if (!PackedImageSizeAllowed(w, h))
    {
        std::printf("Image header invalid\n");
        return nullptr;
    }
    const std::size_t count = std::size_t(w) * std::size_t(h);
    auto *planes = static_cast<unsigned char *>(std::malloc(3 * count));
    if (!planes)
        return nullptr;
    unsigned int got = 0;
    const int error = DecompressInto(data + PackedImageHeaderSize, length - PackedImageHeaderSize,
                                     reinterpret_cast<char *>(planes), 3 * count, got);
    if (error != BZ_OK)
    {
        std::free(planes);
        std::printf("Decompression failure, %d\n", error);
        return nullptr;
    }
    // A valid stream may still be too short, which would leave the end of the blue plane, or more,
    // uninitialised.
    if (got != 3 * count)
    {
        std::free(planes);
        std::printf("Result buffer size mismatch, %d != %d\n", int(got), int(3 * count));
        return nullptr;
    }
    Pixel *pixels = PixelsFromPlanes(planes, count);
    std::free(planes);
    // The sizes are reported only along with an image; on failure the caller's variables keep
    // their old values. Either pointer may be null.
    if (pixels)
    {
        if (width)
            *width = w;
        if (height)
            *height = h;
    }
    return pixels;
}

// For data without the "SBi" header: the caller supplies the sizes, and the stream holds red,
// green and blue together for each pixel instead of in planes. The result is released with
// std::free.
Pixel *Canvas::UnpackRGB(const void *data, int width, int height, int length)
{
    // The length is later converted to unsigned, where a negative one would become huge.
    if (!data || length <= 0 || !PackedImageSizeAllowed(width, height))
        return nullptr;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    auto *triplets = static_cast<unsigned char *>(std::malloc(3 * count));
    if (!triplets)
        return nullptr;
    unsigned int got = 0;
    const int error = DecompressInto(data, length, reinterpret_cast<char *>(triplets), 3 * count, got);
    // A short stream would leave pixels unwritten: only an exact fill makes an image.
    Pixel *pixels = nullptr;
    if (error == BZ_OK && got == 3 * count)
        pixels = static_cast<Pixel *>(std::malloc(sizeof(Pixel) * count));
    if (pixels)
        for (std::size_t i = 0; i < count; i++)
            pixels[i] = PixRGB(triplets[3 * i], triplets[3 * i + 1], triplets[3 * i + 2]);
    std::free(triplets);
    return pixels;
}

std::vector<unsigned char> PackImageBuffer(const ImageBuffer &image)
{
    int length = 0;
    unsigned char *packed = Canvas::PackImage(image.Buffer, image.Width, image.Height, &length);
    if (!packed)
        return {};
    std::vector<unsigned char> result;
    // The copy can throw, and packed must still be freed; an empty result then reports the
    // failure.
    try
    {
        result.assign(packed, packed + length);
    }
    catch (const std::bad_alloc &)
    {
        result.clear();
    }
    std::free(packed);
    return result;
}

std::vector<unsigned char> PackImageBuffer(const ImageBuffer *image)
{
    return image ? PackImageBuffer(*image) : std::vector<unsigned char>();
}

ImageBuffer *UnpackImageBuffer(const std::vector<unsigned char> &data)
{
    // An empty vector needs no check here, as its size of 0 is refused by UnpackImage.
    return UnpackBytes(data.data(), data.size());
}

ImageBuffer *UnpackImageBuffer(const std::vector<char> &data)
{
    return UnpackBytes(reinterpret_cast<const unsigned char *>(data.data()), data.size());
}
