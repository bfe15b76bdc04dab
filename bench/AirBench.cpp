#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"

namespace
{
// A stirred sky: smooth swirls of pressure, wind and warm air over the whole
// grid, strong enough that many cells trace back through a wall, with a wall
// line and a fan line in the way.
std::unique_ptr<Simulation> StirredSimulation()
{
    auto sim = std::make_unique<Simulation>();
    Air &air = *sim->air;
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            const float u = float(x) * 0.05f, v = float(y) * 0.07f;
            air.pressure[y][x] = 20.0f * std::sin(u) * std::cos(v);
            air.velocityX[y][x] = 3.0f * std::cos(u + v);
            air.velocityY[y][x] = 3.0f * std::sin(u - 2.0f * v);
            air.ambientHeat[y][x] = 295.15f + 100.0f * std::sin(0.5f * u) * std::sin(v);
        }
    for (int y = 60; y < 160; y++)
    {
        sim->wallMap[y][100] = WL_WALL;
        air.airBlock[y][100] = 1;
        air.heatBlock[y][100] = HEAT_BLOCKED;
        sim->wallMap[y][300] = WL_FAN;
        sim->fanVelocityX[y][300] = 1.0f;
    }
    return sim;
}
} // namespace

static void BM_AirPressureVelocityStep(benchmark::State &state)
{
    auto sim = StirredSimulation();
    for (auto _ : state)
    {
        sim->air->UpdatePressureVelocity();
        benchmark::DoNotOptimize(sim->air->pressure[100][200]);
    }
}
BENCHMARK(BM_AirPressureVelocityStep)->Unit(benchmark::kMicrosecond);

static void BM_AirHeatStep(benchmark::State &state)
{
    auto sim = StirredSimulation();
    for (auto _ : state)
    {
        sim->air->UpdateHeat();
        benchmark::DoNotOptimize(sim->air->ambientHeat[100][200]);
    }
}
BENCHMARK(BM_AirHeatStep)->Unit(benchmark::kMicrosecond);

// The worker's share of one frame: masking, the forward transform, two spectrum
// products and two backward transforms over the padded 800 x 450 grid.
static void BM_GravityComputation(benchmark::State &state)
{
    NewtonianGravity gravity;
    gravity.BuildWorkspace();
    float mass = 1.0f;
    for (auto _ : state)
    {
        // A new mass each time, so the worker cannot skip the transforms.
        gravity.threadMass[112 * XCELLS + 200] = mass;
        gravity.threadMass[20 * XCELLS + 30] = 2.0f;
        mass += 1.0f;
        gravity.ComputeField();
        benchmark::DoNotOptimize(gravity.threadGravityX[0]);
    }
}
BENCHMARK(BM_GravityComputation)->Unit(benchmark::kMillisecond);

// The main thread's share: the exchange with a running worker never waits for it.
static void BM_GravityExchange(benchmark::State &state)
{
    NewtonianGravity gravity;
    unsigned char walls[YCELLS][XCELLS] = {};
    gravity.walls = walls;
    gravity.StartThread();
    for (auto _ : state)
    {
        gravity.massMap[112 * XCELLS + 200] = 1.0f;
        gravity.ExchangeWithThread();
        benchmark::DoNotOptimize(gravity.gravityX[0]);
    }
    gravity.StopThread();
}
BENCHMARK(BM_GravityExchange)->Unit(benchmark::kMicrosecond);
