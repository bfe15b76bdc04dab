#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "screens/game/EllipseBrush.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

// Writing a field over a large connected body: the property tool's fill and the TNT
// update's. The flood's stack and visited map are kept by the simulation between calls.
static void BM_FloodPropertyLargeBody(benchmark::State &state)
{
    auto sim = std::make_unique<Simulation>();
    for (int y = 100; y < 500; y++)
        for (int x = 100; x < 900; x++)
            sim->CreatePart(-3, x, y, PT_METL);
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sim->FloodProperty(400, 300, offsetof(Particle, tmp), value++, 2));
}
BENCHMARK(BM_FloodPropertyLargeBody)->Unit(benchmark::kMillisecond);

// Sparking a short INST wire, as a spark next to INST does every few frames.
static void BM_FloodInstantConductorShortWire(benchmark::State &state)
{
    auto sim = std::make_unique<Simulation>();
    for (int x = 100; x < 164; x++)
        sim->CreatePart(-3, x, 100, PT_INST);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(sim->FloodInstantConductor(120, 100, PT_SPRK, PT_INST));
        state.PauseTiming();
        for (int x = 100; x < 164; x++)
        {
            Particle &p = sim->parts[ID(sim->pmap[100][x])];
            p.type = PT_INST;
            p.life = 0;
            sim->pmap[100][x] = PMAP(ID(sim->pmap[100][x]), PT_INST);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloodInstantConductorShortWire);

// One brush stamp of heat: the tool held down over a body.
static void BM_ApplyToolBrush(benchmark::State &state)
{
    auto sim = std::make_unique<Simulation>();
    for (int y = 80; y < 120; y++)
        for (int x = 80; x < 120; x++)
            sim->CreatePart(-3, x, y, PT_WATR);
    EllipseBrush brush({10, 10});
    for (auto _ : state)
        benchmark::DoNotOptimize(sim->ApplyToolBrush(100, 100, 0, &brush, 1.0f));
}
BENCHMARK(BM_ApplyToolBrush);
