// PNG: signature, then the chunks IHDR, one IDAT holding a zlib stream of Up-filtered
// scanlines, and IEND; truecolour, or truecolour with alpha.
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

#include <zlib.h>

#include "graphics/Crc32.h"
#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"

namespace
{
struct PngChunk
{
    std::string name;
    std::vector<unsigned char> data;

    PngChunk(std::string chunkName, std::vector<unsigned char> chunkData)
        : name(std::move(chunkName)), data(std::move(chunkData))
    {
        if (name.size() != 4)
            throw std::runtime_error("Invalid chunk name");
    }
};

void PutBigEndian(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back((unsigned char)(value >> 24));
    out.push_back((unsigned char)(value >> 16));
    out.push_back((unsigned char)(value >> 8));
    out.push_back((unsigned char)value);
}

// Colour types: 2 truecolour (3 bytes a pixel), 6 truecolour with alpha (4 bytes).
PngChunk HeaderChunk(int width, int height, int channels)
{
    std::vector<unsigned char> data;
    PutBigEndian(data, unsigned(width));
    PutBigEndian(data, unsigned(height));
    // Bit depth 8, the colour type, deflate, adaptive filtering, no interlace.
    for (unsigned char field : {8, channels == 4 ? 6 : 2, 0, 0, 0})
        data.push_back(field);
    return PngChunk("IHDR", std::move(data));
}

// Every row with filter type 2 (Up): each byte less the same byte of the row above.
std::vector<unsigned char> Scanlines(const unsigned char *pixels, std::size_t width, std::size_t height,
                                     std::size_t channels)
{
    const std::size_t rowBytes = channels * width;
    std::vector<unsigned char> raw;
    raw.reserve(height * (rowBytes + 1));
    for (std::size_t y = 0; y < height; y++)
    {
        raw.push_back(2);
        const unsigned char *row = pixels + y * rowBytes;
        const unsigned char *above = y ? row - rowBytes : nullptr;
        for (std::size_t x = 0; x < rowBytes; x++)
            raw.push_back((unsigned char)(row[x] - (above ? above[x] : 0)));
    }
    return raw;
}

// A whole zlib stream of the data, or an empty vector when zlib fails. The room comes
// from deflateBound and deflate runs until the stream is finished, growing the room if
// it ever needs more, so small images compress as well as large ones.
std::vector<unsigned char> Compress(const std::vector<unsigned char> &raw)
{
    if (raw.size() > UINT_MAX)
        return {};
    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    if (deflateInit2(&stream, 9, Z_DEFLATED, 10, 1, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::vector<unsigned char> out(deflateBound(&stream, uLong(raw.size())));
    stream.next_in = const_cast<Bytef *>(raw.data());
    stream.avail_in = uInt(raw.size());
    int status = Z_OK;
    while (status == Z_OK || status == Z_BUF_ERROR)
    {
        if (stream.total_out == out.size())
            out.resize(out.size() * 2 + 64);
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = uInt(out.size() - stream.total_out);
        const uLong before = stream.total_out;
        status = deflate(&stream, Z_FINISH);
        if (status == Z_BUF_ERROR && stream.total_out == before && stream.avail_out != 0)
            break; // no progress with room to spare: the stream is stuck
    }
    const bool finished = status == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (!finished)
        return {};
    return out;
}

void PutChunk(std::vector<unsigned char> &file, const PngChunk &chunk)
{
    PutBigEndian(file, unsigned(chunk.data.size()));
    const std::size_t crcStart = file.size();
    file.insert(file.end(), chunk.name.begin(), chunk.name.end());
    file.insert(file.end(), chunk.data.begin(), chunk.data.end());
    PutBigEndian(file, Crc32(file.data() + crcStart, int(file.size() - crcStart)));
}


std::vector<unsigned char> EncodePngBytes(int width, int height, int channels, const unsigned char *pixels)
{
    const PngChunk header = HeaderChunk(width, height, channels);
    std::vector<unsigned char> compressed =
        Compress(Scanlines(pixels, std::size_t(width), std::size_t(height), std::size_t(channels)));
    if (compressed.empty())
        return {};
    const PngChunk data("IDAT", std::move(compressed));
    const PngChunk end("IEND", {});

    std::vector<unsigned char> file = {137, 80, 78, 71, 13, 10, 26, 10};
    PutChunk(file, header);
    PutChunk(file, data);
    PutChunk(file, end);
    return file;
}
} // namespace

std::vector<unsigned char> EncodePng(const ImageBuffer *image)
{
    if (!image)
        return {};
    const std::size_t count = std::size_t(image->Width) * std::size_t(image->Height);
    std::vector<unsigned char> rgb;
    rgb.reserve(count * 3);
    for (std::size_t k = 0; k < count; k++)
    {
        rgb.push_back((unsigned char)PixR(image->Buffer[k]));
        rgb.push_back((unsigned char)PixG(image->Buffer[k]));
        rgb.push_back((unsigned char)PixB(image->Buffer[k]));
    }
    return EncodePngBytes(image->Width, image->Height, 3, rgb.data());
}

std::vector<unsigned char> EncodePngRgba(int width, int height, const std::vector<unsigned char> &rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        return {};
    return EncodePngBytes(width, height, 4, rgba.data());
}
