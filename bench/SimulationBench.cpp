#include <benchmark/benchmark.h>

#include <memory>

#include "simulation/Simulation.h"

// Clearing the whole store: the cost of a new sandbox or a loaded save.
static void BM_SimulationClear(benchmark::State &state)
{
    auto sim = std::make_unique<Simulation>();
    for (auto _ : state)
    {
        sim->Clear();
        benchmark::DoNotOptimize(sim->parts[0].life);
    }
}
BENCHMARK(BM_SimulationClear)->Unit(benchmark::kMillisecond);
