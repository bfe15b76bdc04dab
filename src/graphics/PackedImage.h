// The packed image format "SBi" in which the content host delivers thumbnails and avatars:
//
//   0  "SBi"                        magic
//   3  1                            version (ignored when reading)
//   4  width, 16-bit little-endian
//   6  height, 16-bit little-endian
//   8  one bzip2 stream of 3 × width × height bytes: the red plane, the green plane and
//      the blue plane, each row-major from the top row
//
// The readers and the writer are Canvas::PackImage, Canvas::UnpackImage and
// Canvas::UnpackRGB; the functions here wrap them for ImageBuffer.
#pragma once

#include <cstdint>
#include <vector>

class ImageBuffer;

// Images larger than 4096 × 4096 pixels are refused before anything is allocated, so
// that a downloaded header cannot ask for gigabytes; so are empty ones.
constexpr std::int64_t PackedImageMaxPixels = 4096 * 4096;
// The header holds each side in 16 bits.
constexpr int PackedImageMaxSide = 0xFFFF;
constexpr int PackedImageHeaderSize = 8;

// True when a width × height image may be packed or unpacked.
bool PackedImageSizeAllowed(std::int64_t width, std::int64_t height);

// The packed image, empty on failure.
std::vector<unsigned char> PackImageBuffer(const ImageBuffer &image);
std::vector<unsigned char> PackImageBuffer(const ImageBuffer *image);
// A new image owned by the caller, or null (the reason printed as Canvas::UnpackImage
// prints it).
ImageBuffer *UnpackImageBuffer(const std::vector<unsigned char> &data);
ImageBuffer *UnpackImageBuffer(const std::vector<char> &data);
