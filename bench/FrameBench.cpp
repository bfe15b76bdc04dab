// Whole frames (BeginFrame, UpdateParticleRange, EndFrame) on fixed scenes built
// with a fixed seed. Reports milliseconds per frame and particle updates per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr int INNER_LEFT = CELL, INNER_RIGHT = XRES - CELL - 1;
constexpr int INNER_TOP = CELL, INNER_BOTTOM = YRES - CELL - 1;

void Fill(Simulation &sim, int type, int top, int bottom, int percent)
{
    for (int y = top; y <= bottom; y++)
        for (int x = INNER_LEFT; x <= INNER_RIGHT; x++)
            if (RandomInt() % 100 < percent)
                sim.CreatePart(-1, x, y, type, -1);
}

// Walls on the left, right and bottom edges, a shelf across the middle with a hole
// every 20 pixels; the upper third 40 % SAND, the middle third 35 % WATR.
void BuildPowderAndLiquid(Simulation &sim)
{
    for (int cy = 0; cy < YCELLS; cy++)
        sim.wallMap[cy][0] = sim.wallMap[cy][XCELLS - 1] = WL_WALL;
    for (int cx = 0; cx < XCELLS; cx++)
        sim.wallMap[YCELLS - 1][cx] = WL_WALL;
    const int shelfRow = YCELLS / 2;
    for (int cx = 0; cx < XCELLS; cx++)
        if (cx % 5 != 2)
            sim.wallMap[shelfRow][cx] = WL_WALL;
    Fill(sim, PT_SAND, INNER_TOP, YRES / 3 - 1, 40);
    Fill(sim, PT_WATR, YRES / 3, 2 * YRES / 3 - 1, 35);
}

// Every inner pixel holds SAND, inside a border of WALL cells.
void BuildFullField(Simulation &sim)
{
    sim.edgeMode = 1;
    sim.Clear();
    Fill(sim, PT_SAND, INNER_TOP, INNER_BOTTOM, 100);
}

// A 1200 by 600 METL block, its left half at 1000 K and its right half at 300 K.
void BuildHotMetal(Simulation &sim)
{
    for (int y = 150; y < 750; y++)
        for (int x = 200; x < 1400; x++)
        {
            const int i = sim.CreatePart(-1, x, y, PT_METL, -1);
            if (i >= 0)
                sim.parts[i].temp = x < 800 ? 1000.0f : 300.0f;
        }
}

void StepFrame(Simulation &sim)
{
    sim.BeginFrame();
    sim.UpdateParticleRange(0, NPART);
    sim.EndFrame();
}

void RunScene(benchmark::State &state, void (*build)(Simulation &), int settleFrames)
{
    auto sim = std::make_unique<Simulation>();
    SimulationRandom().Seed(20240601);
    build(*sim);
    for (int k = 0; k < settleFrames; k++)
        StepFrame(*sim);
    double updates = 0;
    for (auto _ : state)
    {
        StepFrame(*sim);
        updates += sim->liveParticleCount;
    }
    state.counters["particles"] = double(sim->liveParticleCount);
    state.counters["ms_per_frame"] = benchmark::Counter(
        double(state.iterations()) * 1e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["updates_per_s"] = benchmark::Counter(updates, benchmark::Counter::kIsRate);
}

void BM_FramePowderAndLiquid(benchmark::State &state)
{
    RunScene(state, BuildPowderAndLiquid, 0);
}

void BM_FrameFullField(benchmark::State &state)
{
    RunScene(state, BuildFullField, 10);
}

void BM_FrameHotMetal(benchmark::State &state)
{
    RunScene(state, BuildHotMetal, 0);
}
} // namespace

BENCHMARK(BM_FramePowderAndLiquid)
    ->Name("Frame/powder and liquid")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFullField)->Name("Frame/full field")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameHotMetal)->Name("Frame/hot metal")->Iterations(100)->Unit(benchmark::kMillisecond);
