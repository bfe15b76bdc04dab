#include <benchmark/benchmark.h>

#include <memory>

#include "client/GameSave.h"
#include "graphics/ImageBuffer.h"
#include "graphics/SaveRenderer.h"
#include "simulation/SimulationConfig.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// A whole-area save with a third of its pixels filled: sand, water and stone in bands.
std::unique_ptr<GameSave> BusySave()
{
    auto save = std::make_unique<GameSave>(XCELLS, YCELLS);
    const int types[] = {PT_SAND, PT_WATR, PT_STNE};
    for (int y = 0; y < YRES; y++)
        for (int x = (y % 3); x < XRES; x += 3)
        {
            Particle &p = save->particles[save->particlesCount++];
            p = Particle{};
            p.type = types[(y / 100) % 3];
            p.x = float(x);
            p.y = float(y);
            p.temp = 295.15f;
            p.vx = 0.5f;
        }
    return save;
}

// One thumbnail of the busy save; argument 1 builds up the fire glow first.
void BM_SaveRenderer(benchmark::State &state)
{
    auto save = BusySave();
    SaveRenderer &renderer = SaveRenderer::Instance();
    for (auto _ : state)
    {
        std::unique_ptr<ImageBuffer> picture(renderer.Render(save.get(), true, state.range(0) != 0));
        benchmark::DoNotOptimize(picture.get());
    }
}
BENCHMARK(BM_SaveRenderer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A quarter turn of the busy save (the copy is made outside the timing).
void BM_SaveTransformQuarterTurn(benchmark::State &state)
{
    auto save = BusySave();
    for (auto _ : state)
    {
        state.PauseTiming();
        GameSave copy(*save);
        state.ResumeTiming();
        copy.Transform({0, -1, 1, 0}, {0, 0});
        benchmark::DoNotOptimize(copy.particles.get());
    }
}
BENCHMARK(BM_SaveTransformQuarterTurn)->Unit(benchmark::kMillisecond);
} // namespace
