// Image files from an ImageBuffer: PNG (truecolour, zlib), BMP (24-bit, bottom-up) and
// PPM (binary P6). Only the red, green and blue bytes of each pixel are written; the
// result is the whole file, for the caller to write.
#pragma once

#include <vector>

class ImageBuffer;

// An empty result when the image is missing or compression fails; callers report it as
// an error.
std::vector<unsigned char> EncodePng(const ImageBuffer *image);
// A PNG with alpha (8 bits a channel) of width × height pixels given as red, green, blue
// and alpha bytes, row by row; empty when the bytes do not fill that size.
std::vector<unsigned char> EncodePngRgba(int width, int height, const std::vector<unsigned char> &rgba);
// Empty only for a missing image.
std::vector<unsigned char> EncodeBmp(const ImageBuffer *image);
std::vector<unsigned char> EncodePpm(const ImageBuffer *image);
