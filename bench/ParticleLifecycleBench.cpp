#include <benchmark/benchmark.h>

#include <memory>

#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

// Creating a particle on an empty pixel and removing it again: the pair of
// operations element behaviours run for almost every particle event.
static void BM_CreateAndKillPart(benchmark::State &state)
{
    auto sim = std::make_unique<Simulation>();
    const int type = int(state.range(0));
    int x = 4;
    for (auto _ : state)
    {
        const int i = sim->CreatePart(-1, x, 100, type);
        benchmark::DoNotOptimize(i);
        sim->KillPart(i);
        x = x < 1595 ? x + 1 : 4;
    }
}
BENCHMARK(BM_CreateAndKillPart)->Arg(PT_DUST)->Arg(PT_NEUT)->Arg(PT_LIGH);

// Changing a particle's type back and forth.
static void BM_ChangePartType(benchmark::State &state)
{
    auto sim = std::make_unique<Simulation>();
    const int i = sim->CreatePart(-3, 100, 100, PT_DUST);
    int type = PT_WATR;
    for (auto _ : state)
    {
        sim->ChangePartType(i, 100, 100, type);
        type = type == PT_WATR ? PT_DUST : PT_WATR;
    }
    benchmark::DoNotOptimize(sim->parts[i].type);
}
BENCHMARK(BM_ChangePartType);
