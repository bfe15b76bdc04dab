// Drawing whole frames of fixed scenes: the game view's ClearScreen and
// RenderSimulation, in the default modes and with persistent trails.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScenes.h"
#include "graphics/Canvas.h"
#include "graphics/Renderer.h"

namespace
{
// A scene built with a fixed seed; the full field is stepped until its powder has settled.
std::unique_ptr<Simulation> Scene(void (*build)(Simulation &), int settleFrames)
{
    auto sim = std::make_unique<Simulation>();
    SimulationRandom().Seed(20240601);
    build(*sim);
    for (int k = 0; k < settleFrames; k++)
        bench::StepFrame(*sim);
    return sim;
}

void RenderFrames(benchmark::State &state, Simulation &sim, bool persistent)
{
    Canvas canvas;
    auto ren = std::make_unique<Renderer>(&canvas, &sim);
    if (persistent)
        ren->AddDisplayMode(DISPLAY_PERS);
    for (auto _ : state)
    {
        ren->ClearScreen();
        ren->RenderSimulation();
        benchmark::DoNotOptimize(ren->frame[100 * WINDOWW + 100]);
        benchmark::ClobberMemory();
    }
    state.counters["particles"] = double(sim.highestLiveIndex + 1);
}

void BM_RenderPowderAndLiquid(benchmark::State &state)
{
    static std::unique_ptr<Simulation> sim = Scene(bench::BuildPowderAndLiquid, 0);
    RenderFrames(state, *sim, state.range(0) != 0);
}
BENCHMARK(BM_RenderPowderAndLiquid)->Arg(0)->Arg(1)->ArgName("persistent")->Unit(benchmark::kMillisecond);

void BM_RenderFullField(benchmark::State &state)
{
    static std::unique_ptr<Simulation> sim = Scene(bench::BuildFullField, 10);
    RenderFrames(state, *sim, state.range(0) != 0);
}
BENCHMARK(BM_RenderFullField)->Arg(0)->Arg(1)->ArgName("persistent")->Unit(benchmark::kMillisecond);
} // namespace
