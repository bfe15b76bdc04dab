// The frame to the window: the blit paths on software surfaces (no display), and the
// engine's darkened background behind a dialogue.
#include <benchmark/benchmark.h>

#include <vector>

#include "SdlFrontEnd.h"
#include "graphics/Canvas.h"
#include "simulation/SimulationConfig.h"
#include "ui/Engine.h"
#include "ui/Window.h"

namespace
{
std::vector<Pixel> BenchFrame()
{
    std::vector<Pixel> frame(WINDOWW * WINDOWH);
    // Red follows x, green follows y and blue their XOR, each wrapped to 8 bits, so neighbouring
    // pixels differ: x = 300, y = 10 gives 44, 10 and 38.
    for (int y = 0; y < WINDOWH; y++)
        for (int x = 0; x < WINDOWW; x++)
            frame[y * WINDOWW + x] = PixRGB(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    return frame;
}

// Runs the blit with screenSurface pointing at a software surface of the format.
template <typename Blit>
void RunBlit(benchmark::State &state, int scale, int bits, Uint32 r, Uint32 g, Uint32 b, int depth, Blit blit)
{
    std::vector<Pixel> frame = BenchFrame();
    // The surface is scale times the window in both directions, and the final 0 is the alpha mask,
    // so it has no alpha channel.
    SDL_Surface *surface = SDL_CreateRGBSurface(SDL_SWSURFACE, WINDOWW * scale, WINDOWH * scale, bits, r, g, b, 0);
    screenSurface = surface;
    ui::Engine::Instance().Depth3d = depth;
    for (auto _ : state)
    {
        blit(frame.data());
        benchmark::DoNotOptimize(surface->pixels);
        // DoNotOptimize only lets the pixel pointer escape; the clobber makes the compiler treat
        // the stores behind it as observed, so the blit's writes are kept.
        benchmark::ClobberMemory();
    }
    // The engine is a singleton that outlives this run, so a depth left set would carry over into
    // later benchmarks.
    ui::Engine::Instance().Depth3d = 0;
    // Cleared before the free, so that the global does not keep pointing at a released surface.
    screenSurface = nullptr;
    SDL_FreeSurface(surface);
}

void BM_BlitScreenNative(benchmark::State &state)
{
    RunBlit(state, 1, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0, [](Pixel *frame) { BlitScreen(frame); });
}
BENCHMARK(BM_BlitScreenNative)->Unit(benchmark::kMillisecond);

void BM_BlitScreenDoubleNative(benchmark::State &state)
{
    // The surface scale and the factor given to BlitScreenDouble are both 2 and must change
    // together.
    RunBlit(state, 2, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0, [](Pixel *frame) { BlitScreenDouble(frame, 2); });
}
BENCHMARK(BM_BlitScreenDoubleNative)->Unit(benchmark::kMillisecond);

void BM_BlitScreenAnaglyph(benchmark::State &state)
{
    RunBlit(state, 1, 32, 0xFF0000, 0x00FF00, 0x0000FF, 5, [](Pixel *frame) { BlitScreen(frame); });
}
BENCHMARK(BM_BlitScreenAnaglyph)->Unit(benchmark::kMillisecond);

void BM_BlitScreen16Bit(benchmark::State &state)
{
    // These masks lay a pixel out as 5 red, 6 green and 5 blue bits.
    RunBlit(state, 1, 16, 0xF800, 0x07E0, 0x001F, 0, [](Pixel *frame) { BlitScreen(frame); });
}
BENCHMARK(BM_BlitScreen16Bit)->Unit(benchmark::kMillisecond);

// A dialogue over a full-frame window: every frame copies the saved screen and darkens it.
void BM_EngineDarkenedBackground(benchmark::State &state)
{
    ui::Engine &engine = ui::Engine::Instance();
    Canvas canvas;
    canvas.Clear();
    engine.Canvas = &canvas;
    engine.Start(WINDOWW, WINDOWH);
    ui::Window game(ui::Point(0, 0), ui::Point(WINDOWW, WINDOWH));
    ui::Window dialogue(ui::Point(-1, -1), ui::Point(240, 60));
    engine.ShowWindow(&game);
    engine.ShowWindow(&dialogue);
    for (auto _ : state)
    {
        engine.Draw();
        benchmark::DoNotOptimize(canvas.GetFrame());
        benchmark::ClobberMemory();
    }
    // One close for each ShowWindow above, as both windows are locals that end with this function.
    engine.CloseWindow();
    engine.CloseWindow();
    // The canvas is a local too, so the engine must drop its pointer before returning.
    engine.Canvas = nullptr;
}
BENCHMARK(BM_EngineDarkenedBackground)->Unit(benchmark::kMillisecond);
} // namespace
