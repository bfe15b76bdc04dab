// Resizing images as the save browser and preview do: the window frame shrunk to a
// thumbnail, a thumbnail enlarged, and packing and reading a thumbnail.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "graphics/Canvas.h"
#include "simulation/SimulationConfig.h"

namespace
{
// A picture with edges and gradients, so that no pass has it easy.
std::vector<Pixel> Picture(int width, int height)
{
    std::vector<Pixel> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            pixels[std::size_t(y) * width + x] = PixRGB(x % 256, (y * 3) % 256, ((x / 16 + y / 16) % 2) * 255);
    return pixels;
}

void Resample(benchmark::State &state, int width, int height, int newWidth, int newHeight)
{
    const std::vector<Pixel> source = Picture(width, height);
    for (auto _ : state)
    {
        Pixel *resized = Canvas::ResampleImage(source.data(), width, height, newWidth, newHeight);
        benchmark::DoNotOptimize(resized);
        delete[] resized;
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(width) * height);
}

void BM_ResampleFrameToThumbnail(benchmark::State &state)
{
    Resample(state, WINDOWW, WINDOWH, 200, 116);
}
BENCHMARK(BM_ResampleFrameToThumbnail)->Unit(benchmark::kMillisecond);

void BM_ResampleThumbnailToPreview(benchmark::State &state)
{
    Resample(state, 200, 116, 800, 450);
}
BENCHMARK(BM_ResampleThumbnailToPreview)->Unit(benchmark::kMillisecond);

void BM_PackAndUnpackThumbnail(benchmark::State &state)
{
    const std::vector<Pixel> source = Picture(200, 116);
    for (auto _ : state)
    {
        int length = 0, width = 0, height = 0;
        unsigned char *packed = Canvas::PackImage(source.data(), 200, 116, &length);
        Pixel *pixels = Canvas::UnpackImage(packed, length, &width, &height);
        benchmark::DoNotOptimize(pixels);
        std::free(pixels);
        std::free(packed);
    }
}
BENCHMARK(BM_PackAndUnpackThumbnail)->Unit(benchmark::kMillisecond);
} // namespace
