// The packed image format "SBi": the writer's bytes, reading back, every refusal with the
// line it prints, and the bare triplet reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "PackedImageFixtures.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PackedImage.h"

using namespace packedimage;

namespace
{
// What one UnpackImage call gave back. The pixels are released with std::free, not delete. The
// sizes start at -1, which no image has, so a test can see whether the call set them.
struct Unpacked
{
    std::unique_ptr<Pixel, decltype(&std::free)> pixels{nullptr, &std::free};
    int width = -1, height = -1;
    std::string printed;
};

Unpacked Unpack(const Bytes &file)
{
    Unpacked result;
    // The reader prints its reason for a refusal to standard output, so the capture has to begin
    // before the call.
    testing::internal::CaptureStdout();
    result.pixels.reset(Canvas::UnpackImage(file.data(), int(file.size()), &result.width, &result.height));
    result.printed = testing::internal::GetCapturedStdout();
    return result;
}

TEST(PackedImageTest, TwoPixelImagePacksToItsPlanesAndReadsBack)
{
    const Pixel pixels[2] = {PixRGB(255, 0, 0), PixRGB(0, 0, 255)};
    int length = 0;
    // The caller owns the returned buffer and releases it with std::free; its size comes back
    // through length.
    std::unique_ptr<unsigned char, decltype(&std::free)> packed(Canvas::PackImage(pixels, 2, 1, &length), &std::free);
    ASSERT_NE(packed, nullptr);
    const Bytes file(packed.get(), packed.get() + length);
    // Magic, version 1, then width 2 and height 1 as two little-endian bytes each.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{'S', 'B', 'i', 1, 2, 0, 1, 0}));
    // The planes are compared after decompression, so the test does not pin the compressed bytes.
    // Red is 255, 0, green 0, 0 and blue 0, 255. Room for 100 bytes lets a stream of more than six
    // show its surplus.
    EXPECT_EQ(Decompressed(file.data() + 8, file.size() - 8, 100), RedBluePlanes());
    // bzip2 at block size 9: "BZh9".
    EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 12), (Bytes{'B', 'Z', 'h', '9'}));

    const Unpacked back = Unpack(file);
    ASSERT_NE(back.pixels, nullptr) << back.printed;
    EXPECT_EQ(back.printed, "");
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 1);
    EXPECT_EQ(back.pixels.get()[0], PixRGB(255, 0, 0));
    EXPECT_EQ(back.pixels.get()[1], PixRGB(0, 0, 255));
}

TEST(PackedImageTest, ImageBuffersRoundTripIncludingIncompressibleOnes)
{
    // A width of 321 needs both header bytes: 65 + 1 * 256. The colours stay within a byte, the
    // largest green being 122 * 2 = 244.
    ImageBuffer picture(321, 123);
    for (int y = 0; y < picture.Height; y++)
        for (int x = 0; x < picture.Width; x++)
            picture.Buffer[y * picture.Width + x] = PixRGB(x % 256, y * 2, (x * y) % 251);
    // Noise does not shrink under bzip2: the stream is longer than the planes.
    ImageBuffer noise(64, 64);
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(5);
    for (int i = 0; i < 64 * 64; i++)
        noise.Buffer[i] = random() & 0xFFFFFF;
    ImageBuffer dot(1, 1);
    dot.Buffer[0] = PixRGB(1, 2, 3);

    for (const ImageBuffer *image : {&picture, &noise, &dot})
    {
        const Bytes packed = PackImageBuffer(*image);
        ASSERT_FALSE(packed.empty()) << image->Width << "x" << image->Height;
        testing::internal::CaptureStdout();
        std::unique_ptr<ImageBuffer> back(UnpackImageBuffer(packed));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->Width, image->Width);
        ASSERT_EQ(back->Height, image->Height);
        EXPECT_EQ(std::vector<Pixel>(back->Buffer, back->Buffer + image->Width * image->Height),
                  std::vector<Pixel>(image->Buffer, image->Buffer + image->Width * image->Height));
    }
    // The top byte is not part of the format.
    ImageBuffer marked(1, 1);
    marked.Buffer[0] = 0xFF000000u | PixRGB(9, 8, 7);
    // Uses the overload that takes a pointer, while the loop above passes a reference.
    std::unique_ptr<ImageBuffer> back(UnpackImageBuffer(PackImageBuffer(&marked)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Buffer[0], PixRGB(9, 8, 7));
}

TEST(PackedImageTest, EverySeedReadsOrPrintsItsReason)
{
    for (const auto &[name, seed] : Seeds())
    {
        const auto &[file, line] = seed;
        const Unpacked result = Unpack(file);
        EXPECT_EQ(result.printed, line) << name;
        // An empty line marks a seed that must read, so an image and a printed reason exclude each
        // other.
        EXPECT_EQ(result.pixels != nullptr, line.empty()) << name;
        if (!result.pixels)
        {
            EXPECT_EQ(result.width, -1) << name << ": sizes are set only with an image";
        }
    }
}

TEST(PackedImageTest, SizesAreCheckedBeforeTheStream)
{
    // The same sound 2 × 1 stream under headers the reader must refuse before it
    // allocates or decompresses anything: those print the header line, not the
    // stream's size mismatch.
    struct Case
    {
        // The limit is on the number of pixels, 4096 * 4096 = 16,777,216. 4096 × 4097 and 65535 ×
        // 257 go over it, while 65535 × 256 stays just below. That last case gets as far as the
        // stream, whose 6 bytes fall short of 16,776,960 * 3 = 50,330,880.
        int width, height;
        const char *printed;
    } cases[] = {
        {0, 0, "Image header invalid\n"},
        {0, 5, "Image header invalid\n"},
        {65535, 65535, "Image header invalid\n"},
        {4096, 4097, "Image header invalid\n"},
        {65535, 257, "Image header invalid\n"},
        {65535, 256, "Result buffer size mismatch, 6 != 50330880\n"}, // 16,776,960 pixels: allowed
        {2, 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Unpack(Packed(c.width, c.height, RedBluePlanes())).printed, c.printed)
            << c.width << "x" << c.height;
}

TEST(PackedImageTest, WriterRefusesSizesTheReaderWouldRefuse)
{
    // Long enough for 70000 × 1 and 1 × 70000. Those are far below the pixel limit, but 70000 does
    // not fit the header's two bytes for a side, whose largest value is 65535.
    const std::vector<Pixel> row(70000, PixRGB(1, 1, 1));
    const int sizes[][2] = {{0, 1}, {1, 0}, {-2, 3}, {4097, 4096}, {70000, 1}, {1, 70000}};
    for (const auto &size : sizes)
    {
        // Starts at -1 to show that a refusal leaves the caller's length alone.
        int length = -1;
        EXPECT_EQ(Canvas::PackImage(row.data(), size[0], size[1], &length), nullptr) << size[0] << "x" << size[1];
        EXPECT_EQ(length, -1);
    }
    int length = 0;
    EXPECT_EQ(Canvas::PackImage(nullptr, 1, 1, &length), nullptr);
    EXPECT_TRUE(PackImageBuffer(ImageBuffer(0, 0)).empty());
    EXPECT_TRUE(PackImageBuffer(static_cast<const ImageBuffer *>(nullptr)).empty());
}

TEST(PackedImageTest, UnpackRgbNeedsExactlyTheTripletsOfTheImage)
{
    // Here the three colours of a pixel lie together, not in planes, and no header goes before the
    // stream, so the caller has to supply the size.
    const Bytes triplets = {10, 20, 30, 40, 50, 60};
    const Bytes stream = Compressed(triplets);
    auto unpack = [&](const Bytes &data, int w, int h)
    {
        return std::unique_ptr<Pixel, decltype(&std::free)>(Canvas::UnpackRGB(data.data(), w, h, int(data.size())),
                                                             &std::free);
    };
    auto pixels = unpack(stream, 2, 1);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels.get()[0], PixRGB(10, 20, 30));
    EXPECT_EQ(pixels.get()[1], PixRGB(40, 50, 60));
    // 1 × 2 also needs six bytes: the stream fixes the number of pixels, not the shape.
    EXPECT_NE(unpack(stream, 1, 2), nullptr);

    EXPECT_EQ(unpack(stream, 3, 1), nullptr) << "a short stream would leave pixels unwritten";
    EXPECT_EQ(unpack(stream, 1, 1), nullptr) << "a longer stream is not this image";
    EXPECT_EQ(unpack(WithByte(stream, 0, 'C'), 2, 1), nullptr);
    EXPECT_EQ(unpack(stream, 0, 1), nullptr);
    // The product of the sides is 2, which would match the stream, so the sign of each side has to
    // be checked by itself.
    EXPECT_EQ(unpack(stream, -2, -1), nullptr);
    // The product is 2 to the power of 32, which would wrap to 0 in 32-bit arithmetic.
    EXPECT_EQ(unpack(stream, 65536, 65536), nullptr) << "beyond the size limit";
    EXPECT_EQ(Canvas::UnpackRGB(nullptr, 2, 1, 10), nullptr);
}

TEST(PackedImageTest, UnpackImageBufferGivesNothingForBadBytes)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(UnpackImageBuffer(Bytes{}), nullptr);
    // Twenty bytes are enough to get past the length check, and then the second letter of the
    // magic is wrong. The two calls so print two different lines, in this order.
    EXPECT_EQ(UnpackImageBuffer(std::vector<char>(20, 'S')), nullptr);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Image empty\nImage header invalid\n");
    const Bytes good = Packed(2, 1, RedBluePlanes());
    // The overload for char vectors must read the same bytes as the one for unsigned char.
    std::unique_ptr<ImageBuffer> fromChars(UnpackImageBuffer(std::vector<char>(good.begin(), good.end())));
    ASSERT_NE(fromChars, nullptr);
    EXPECT_EQ(fromChars->Buffer[1], PixRGB(0, 0, 255));
}
} // namespace
