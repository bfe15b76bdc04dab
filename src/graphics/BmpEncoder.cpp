// BMP: a 54-byte header, then the rows bottom-up as blue, green, red, each padded to a
// multiple of four bytes.
#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"

namespace
{
void PutLittleEndian(std::vector<unsigned char> &out, unsigned value, int bytes)
{
    for (int k = 0; k < bytes; k++)
        out.push_back((unsigned char)(value >> (8 * k)));
}
} // namespace

std::vector<unsigned char> EncodeBmp(const ImageBuffer *image)
{
    if (!image)
        return {};
    const unsigned width = unsigned(image->Width), height = unsigned(image->Height);
    const unsigned padding = 3 - ((3 * width + 3) % 4);
    const unsigned imageSize = height * (3 * width + padding);

    std::vector<unsigned char> file = {'B', 'M'};
    file.reserve(54 + std::size_t(imageSize));
    PutLittleEndian(file, 54 + imageSize, 4);
    PutLittleEndian(file, 0, 2);
    PutLittleEndian(file, 0, 2);
    PutLittleEndian(file, 54, 4); // offset of the pixel data
    PutLittleEndian(file, 40, 4); // size of the information header
    PutLittleEndian(file, width, 4);
    PutLittleEndian(file, height, 4); // positive: rows stored bottom-up
    PutLittleEndian(file, 1, 2);      // planes
    PutLittleEndian(file, 24, 2);     // bits per pixel
    PutLittleEndian(file, 0, 4);      // no compression
    PutLittleEndian(file, imageSize, 4);
    PutLittleEndian(file, 2835, 4); // 72 dots per inch, in pixels per metre
    PutLittleEndian(file, 2835, 4);
    PutLittleEndian(file, 0, 4); // colours used
    PutLittleEndian(file, 0, 4); // important colours

    for (unsigned y = height; y-- > 0;)
    {
        const Pixel *row = image->Buffer + std::size_t(y) * width;
        for (unsigned x = 0; x < width; x++)
        {
            file.push_back((unsigned char)PixB(row[x]));
            file.push_back((unsigned char)PixG(row[x]));
            file.push_back((unsigned char)PixR(row[x]));
        }
        file.insert(file.end(), padding, 0);
    }
    return file;
}
