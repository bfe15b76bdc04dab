// Filtered resizing of pixel arrays: one Lanczos resampler per colour channel, the three
// sharing the contributor lists that the first one builds.
//
// Returning nothing is the defined failure: ImageBuffer::Resize then keeps the image
// and thumbnail callers keep their pixels.
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "graphics/Canvas.h"
#include "resampler/Resampler.h"

namespace
{
constexpr int Channels = 3; // blue, green, red: bits 0-7, 8-15, 16-23

Pixel ChannelByte(Resampler::Sample v, int channel)
{
    int byte = int(v * 255.0f + 0.5f);
    byte = byte < 0 ? 0 : (byte > 255 ? 255 : byte);
    return Pixel(byte) << (8 * channel);
}
} // namespace

Pixel *Canvas::ResampleImage(const Pixel *source, int width, int height, int newWidth, int newHeight)
{
    if (!source || width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0)
        return nullptr;

    std::unique_ptr<Resampler> resamplers[Channels];
    // Null lists make this resampler compute its own contributors; the other two must have the
    // same sizes, filter and scales for those lists to fit them.
    resamplers[0] = std::make_unique<Resampler>(width, height, newWidth, newHeight, Resampler::BOUNDARY_CLAMP, 0.0f,
                                                1.0f, "lanczos12", nullptr, nullptr, 0.75f, 0.75f);
    Resampler::Contrib_List *listsX = nullptr, *listsY = nullptr;
    resamplers[0]->GetContribLists(listsX, listsY);
    for (int n = 1; n < Channels; n++)
        resamplers[n] = std::make_unique<Resampler>(width, height, newWidth, newHeight, Resampler::BOUNDARY_CLAMP,
                                                    0.0f, 1.0f, "lanczos12", listsX, listsY, 0.75f, 0.75f);
    // The lists belong to the first resampler, which must outlive the other two.
    auto release = [&]()
    {
        // Counts down so that the borrowers of the lists go before their owner at index 0.
        for (int n = Channels - 1; n >= 0; n--)
            resamplers[n].reset();
    };

    // A failed allocation gives null here but an exception for the line buffer; the handler below
    // turns that into a null result too, so one test covers both.
    std::unique_ptr<Pixel[]> result(new (std::nothrow) Pixel[std::size_t(newWidth) * std::size_t(newHeight)]());
    std::vector<Resampler::Sample> line;
    try
    {
        line.resize(std::size_t(width));
    }
    catch (const std::bad_alloc &)
    {
        result.reset();
    }
    if (!result)
    {
        release();
        std::printf("Out of memory!\n");
        return nullptr;
    }

    int row = 0;
    for (int y = 0; y < height; y++)
    {
        const Pixel *sourceRow = source + std::size_t(y) * std::size_t(width);
        for (int n = 0; n < Channels; n++)
        {
            // Unpacks one channel to the range 0 to 1: for 0x00FF8000, channel 1 gives 0x80 / 255,
            // about 0.502.
            for (int x = 0; x < width; x++)
                line[std::size_t(x)] = Resampler::Sample((sourceRow[x] >> (8 * n)) & 0xFF) / 255.0f;
            if (!resamplers[n]->put_line(line.data()))
            {
                release();
                std::printf("Out of memory!\n");
                return nullptr;
            }
        }
        // One source row may complete no output row, one or several: enlarging tends to yield
        // several, while shrinking needs several source rows for one. Draining after each row
        // keeps few lines waiting in the resamplers.
        while (row < newHeight)
        {
            const Resampler::Sample *outputs[Channels];
            bool ready = true;
            // All three channels have received the same rows and share the same lists, so they
            // become ready together. If the first has no line, the others are not asked and no
            // channel runs ahead.
            for (int n = 0; n < Channels && ready; n++)
                ready = (outputs[n] = resamplers[n]->NextOutputLine()) != nullptr;
            if (!ready)
                break;
            Pixel *destination = result.get() + std::size_t(row) * std::size_t(newWidth);
            for (int x = 0; x < newWidth; x++)
                destination[x] = ChannelByte(outputs[0][x], 0) | ChannelByte(outputs[1][x], 1) |
                                 ChannelByte(outputs[2][x], 2);
            row++;
        }
    }
    release();
    // Ownership passes to the caller; on the failure paths above, the smart pointer frees the
    // pixels instead.
    return result.release();
}
