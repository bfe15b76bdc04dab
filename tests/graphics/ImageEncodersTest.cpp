// The PNG, BMP and PPM bytes of small images, and PNGs decoded back with zlib.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "graphics/Crc32.h"
#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// Most significant byte first, as PNG stores its lengths and CRCs. There is no range check, so the
// caller must know that at + 4 does not pass the end.
unsigned BigEndian(const Bytes &b, std::size_t at)
{
    return (unsigned(b[at]) << 24) | (unsigned(b[at + 1]) << 16) | (unsigned(b[at + 2]) << 8) | b[at + 3];
}
unsigned LittleEndian(const Bytes &b, std::size_t at, int size)
{
    unsigned v = 0;
    // Going down from the highest byte lets each shift make room for the next lower one: the bytes
    // 58, 0, 0, 0 give 58. Up to four bytes fit the result.
    for (int k = size - 1; k >= 0; k--)
        v = (v << 8) | b[at + k];
    return v;
}

// One PNG chunk without its length and CRC, which ReadChunks has already used up.
struct Chunk
{
    std::string name;
    Bytes data;
};

// Splits a PNG into its chunks, checking each CRC on the way.
std::vector<Chunk> ReadChunks(const Bytes &png)
{
    const Bytes signature = {137, 80, 78, 71, 13, 10, 26, 10};
    EXPECT_TRUE(png.size() >= 8 && std::equal(signature.begin(), signature.end(), png.begin()));
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    // Twelve bytes is the smallest chunk: length, name and CRC at four bytes each, with no data.
    while (at + 12 <= png.size())
    {
        const unsigned length = BigEndian(png, at);
        Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                    Bytes(png.begin() + at + 8, png.begin() + at + 8 + length)};
        // The CRC covers the name and the data but not the length field, so it starts at offset 4
        // and runs over length + 4 bytes.
        EXPECT_EQ(BigEndian(png, at + 8 + length), Crc32(png.data() + at + 4, int(length + 4))) << chunk.name;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    // Bytes left over after the last whole chunk fail here.
    EXPECT_EQ(at, png.size());
    return chunks;
}

Bytes Inflate(const Bytes &compressed, std::size_t expectedSize)
{
    // The 16 spare bytes let a stream that is slightly too long inflate, so the caller's
    // comparison shows the surplus instead of uncompress reporting a full buffer.
    Bytes raw(expectedSize + 16);
    // Holds the room going in and the number of bytes written coming out.
    uLongf size = uLongf(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, compressed.data(), uLong(compressed.size())), Z_OK);
    raw.resize(size);
    return raw;
}

// The scanlines of a PNG of the given size: its IHDR checked, its IDAT inflated.
Bytes Scanlines(const Bytes &png, int width, int height)
{
    const std::vector<Chunk> chunks = ReadChunks(png);
    EXPECT_EQ(chunks.size(), 3u);
    // EXPECT_EQ does not stop the function, so the early return keeps the indexing below within
    // the chunks that exist.
    if (chunks.size() != 3)
        return {};
    EXPECT_EQ(chunks[0].name, "IHDR");
    // Width and height are big-endian, then 8 bits per channel and colour type 2, which is RGB.
    // Only the lowest byte of each size is filled in, so this helper serves sizes up to 255.
    EXPECT_EQ(chunks[0].data,
              (Bytes{0, 0, 0, (unsigned char)width, 0, 0, 0, (unsigned char)height, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].name, "IDAT");
    EXPECT_EQ(chunks[2].name, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());
    // Each row is a filter byte and three bytes per pixel, so a 2 × 2 image has 2 * 7 = 14 bytes.
    return Inflate(chunks[1].data, std::size_t(height) * (3 * width + 1));
}

TEST(Crc32Test, StandardCheckValue)
{
    const char *text = "123456789";
    EXPECT_EQ(Crc32(reinterpret_cast<const unsigned char *>(text), 9), 0xCBF43926u);
    // No bytes leave the running value as it was, and the null pointer is not read.
    EXPECT_EQ(Crc32Update(0xFFFFFFFFu, nullptr, 0), 0xFFFFFFFFu);
    const unsigned char iend[] = {'I', 'E', 'N', 'D'};
    // An IEND chunk has no data, so this is the CRC that closes a PNG.
    EXPECT_EQ(Crc32(iend, 4), 0xAE426082u);
}

TEST(PngEncoderTest, OnePixelDecodesBack)
{
    ImageBuffer image(1, 1);
    image.Buffer[0] = 0x123456;
    const Bytes png = EncodePng(&image);
    ASSERT_FALSE(png.empty());
    // Filter type 2 is Up. The row above the first one counts as zeros, so the first row shows its
    // plain colour bytes.
    EXPECT_EQ(Scanlines(png, 1, 1), (Bytes{2, 0x12, 0x34, 0x56}));
    // Window bits 10 and the best compression show in the zlib header.
    const std::vector<Chunk> chunks = ReadChunks(png);
    // The low four bits, 8, mean deflate. The high four bits are the window bits less 8, so 2
    // stands for 10.
    EXPECT_EQ(chunks[1].data[0], 0x28);
}

TEST(PngEncoderTest, RowsAreUpFiltered)
{
    ImageBuffer one(2, 2);
    std::fill(one.Buffer, one.Buffer + 4, Pixel(0x0A141E));
    // 0x0A141E is 10, 20, 30. The second row equals the first, so its differences are all zero.
    EXPECT_EQ(Scanlines(EncodePng(&one), 2, 2), (Bytes{2, 10, 20, 30, 10, 20, 30, 2, 0, 0, 0, 0, 0, 0}));

    ImageBuffer column(1, 2);
    column.Buffer[0] = 0x10FF00;
    // Against the row above, 0x00 - 0x10 gives 0xF0, 0x00 - 0xFF gives 0x01 and 0xFF - 0x00 stays
    // 0xFF.
    column.Buffer[1] = 0x0000FF;
    // Differences wrap modulo 256.
    EXPECT_EQ(Scanlines(EncodePng(&column), 1, 2), (Bytes{2, 0x10, 0xFF, 0x00, 2, 0xF0, 0x01, 0xFF}));
}

TEST(PngEncoderTest, IncompressibleImagesFitTheirRoom)
{
    // Noise does not compress, so the stream is longer than the raw data.
    ImageBuffer image(97, 61);
    unsigned state = 12345;
    for (int k = 0; k < 97 * 61; k++)
    {
        state = state * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after short periods, so the low eight are
        // dropped.
        image.Buffer[k] = (state >> 8) & 0xFFFFFF;
    }
    const Bytes raw = Scanlines(EncodePng(&image), 97, 61);
    ASSERT_EQ(raw.size(), 61u * (3 * 97 + 1));
    EXPECT_EQ(raw[1], PixR(image.Buffer[0]));
    // A row takes 292 bytes, so 292 + 1 is the first red byte of the second row, which belongs to
    // pixel 97.
    EXPECT_EQ(raw[(3 * 97 + 1) + 1], (unsigned char)(PixR(image.Buffer[97]) - PixR(image.Buffer[0])));
}

TEST(PngEncoderTest, RgbaPicturesCarryTheirAlpha)
{
    const Bytes rgba = {1, 2, 3, 255, 4, 5, 6, 0, 1, 2, 3, 0, 9, 9, 9, 128};
    const Bytes png = EncodePngRgba(2, 2, rgba);
    const std::vector<Chunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    // Colour type 6 is RGB with alpha.
    EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0}));
    // Each row is a filter byte and two pixels of four bytes. Alpha is filtered like a colour: in
    // the second row 0 - 255 wraps to 1, and 128 - 0 stays 128.
    EXPECT_EQ(Inflate(chunks[1].data, 2 * 9),
              (Bytes{2, 1, 2, 3, 255, 4, 5, 6, 0, 2, 0, 0, 0, 1, 5, 4, 3, 128}));
    // The bytes must fill the size.
    EXPECT_TRUE(EncodePngRgba(2, 2, Bytes(15)).empty());
    // An empty vector does match a size of 0 × 0, but an image without pixels is still refused.
    EXPECT_TRUE(EncodePngRgba(0, 0, {}).empty());
}

TEST(PngEncoderTest, MissingImageGivesAnEmptyResult)
{
    EXPECT_TRUE(EncodePng(nullptr).empty());
    EXPECT_TRUE(EncodeBmp(nullptr).empty());
    EXPECT_TRUE(EncodePpm(nullptr).empty());
}

TEST(BmpEncoderTest, OneBlackPixel)
{
    ImageBuffer image(1, 1);
    const Bytes bmp = EncodeBmp(&image);
    // A 14-byte file header and a 40-byte info header put the pixels at 54. One pixel takes 3
    // bytes padded to 4, hence the file size of 58. The pair 0x13, 0x0B is 2835 pixels per metre.
    const Bytes header = {'B', 'M', 58,   0,    0, 0, 0,    0,    0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                          1,   0,   0,    0,    1, 0, 0,    0,    1, 0, 24, 0, 0, 0, 0,  0, 4, 0,
                          0,   0,   0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0};
    ASSERT_EQ(bmp.size(), 58u);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bmp.begin()));
    EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.end()), (Bytes{0, 0, 0, 0}));
}

TEST(BmpEncoderTest, RowsArePaddedAndStoredBottomUp)
{
    // The padding brings 3 * width up to a multiple of four: 3 + 1, 6 + 2, 9 + 3, 12 + 0.
    const struct
    {
        int width;
        unsigned padding;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 0}};
    for (const auto &c : cases)
    {
        ImageBuffer image(c.width, 2);
        image.Buffer[0] = 0x112233;       // top-left
        image.Buffer[c.width] = 0x445566; // bottom-left
        const Bytes bmp = EncodeBmp(&image);
        const unsigned row = 3 * c.width + c.padding;
        // Offset 34 holds the size of the pixel data with its padding, offset 2 the size of the
        // whole file and offset 18 the width.
        EXPECT_EQ(LittleEndian(bmp, 34, 4), 2 * row) << c.width;
        EXPECT_EQ(LittleEndian(bmp, 2, 4), 54 + 2 * row) << c.width;
        EXPECT_EQ(LittleEndian(bmp, 18, 4), unsigned(c.width));
        ASSERT_EQ(bmp.size(), 54 + 2 * row) << c.width;
        EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.begin() + 57), (Bytes{0x66, 0x55, 0x44}))
            << "bottom row first, BGR";
        EXPECT_EQ(Bytes(bmp.begin() + 54 + row, bmp.begin() + 57 + row), (Bytes{0x33, 0x22, 0x11}));
    }
}

TEST(PpmEncoderTest, HeaderThenRowsTopDown)
{
    ImageBuffer black(1, 1);
    const Bytes one = EncodePpm(&black);
    EXPECT_EQ(one, (Bytes{'P', '6', '\n', '1', ' ', '1', '\n', '2', '5', '5', '\n', 0, 0, 0}));

    ImageBuffer image(2, 1);
    image.Buffer[0] = 0x010203;
    image.Buffer[1] = 0xFFFEFD;
    const Bytes two = EncodePpm(&image);
    const std::string header = "P6\n2 1\n255\n";
    ASSERT_EQ(two.size(), header.size() + 6);
    EXPECT_EQ(std::string(two.begin(), two.begin() + long(header.size())), header);
    // Red comes first here, unlike in the BMP, and rows have no padding.
    EXPECT_EQ(Bytes(two.begin() + long(header.size()), two.end()), (Bytes{1, 2, 3, 0xFF, 0xFE, 0xFD}));
}
} // namespace
