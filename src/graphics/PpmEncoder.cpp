// PPM: the text header "P6\n<width> <height>\n255\n", then the rows top-down as red,
// green, blue without padding.
#include <string>

#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"

std::vector<unsigned char> EncodePpm(const ImageBuffer *image)
{
    if (!image)
        return {};
    const std::string header =
        "P6\n" + std::to_string(image->Width) + " " + std::to_string(image->Height) + "\n255\n";
    const std::size_t pixels = std::size_t(image->Width) * std::size_t(image->Height);
    std::vector<unsigned char> file(header.begin(), header.end());
    file.reserve(header.size() + 3 * pixels);
    for (std::size_t k = 0; k < pixels; k++)
    {
        file.push_back((unsigned char)PixR(image->Buffer[k]));
        file.push_back((unsigned char)PixG(image->Buffer[k]));
        file.push_back((unsigned char)PixB(image->Buffer[k]));
    }
    return file;
}
