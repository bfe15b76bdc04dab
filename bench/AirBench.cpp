#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "simulation/Air.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"

namespace
{
// A sandbox with a wall line, an air-blocking line and a fan line, and air that
// is either still (only an ambient-heat pattern) or stirred: smooth swirls of
// pressure and wind over the whole grid, strong enough that many cells trace
// back against the walls. strength scales the wind (1: up to 3 cells a frame).
std::unique_ptr<Simulation> Sandbox(float strength)
{
    auto sim = std::make_unique<Simulation>();
    Air &air = *sim->air;
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            const float u = float(x) * 0.05f, v = float(y) * 0.07f;
            air.pressure[y][x] = strength * 20.0f * std::sin(u) * std::cos(v);
            air.velocityX[y][x] = strength * 3.0f * std::cos(u + v);
            air.velocityY[y][x] = strength * 3.0f * std::sin(u - 2.0f * v);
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
    for (int x = 150; x < 250; x++)
    {
        sim->wallMap[180][x] = WL_BLOCKAIR;
        air.airBlock[180][x] = 1;
        air.heatBlock[180][x] = HEAT_BLOCKED;
    }
    return sim;
}

// Arguments: wind strength in tenths (0 still air, 10 stirred).
float Strength(const benchmark::State &state)
{
    return float(state.range(0)) / 10.0f;
}
} // namespace

// The grids a step changes, kept so that every timed step starts from the same air.
struct AirState
{
    explicit AirState(const Air &air)
    {
        std::memcpy(velocityX, air.velocityX, sizeof(velocityX));
        std::memcpy(velocityY, air.velocityY, sizeof(velocityY));
        std::memcpy(pressure, air.pressure, sizeof(pressure));
        std::memcpy(ambientHeat, air.ambientHeat, sizeof(ambientHeat));
    }
    void Restore(Air &air) const
    {
        std::memcpy(air.velocityX, velocityX, sizeof(velocityX));
        std::memcpy(air.velocityY, velocityY, sizeof(velocityY));
        std::memcpy(air.pressure, pressure, sizeof(pressure));
        std::memcpy(air.ambientHeat, ambientHeat, sizeof(ambientHeat));
    }
    float velocityX[YCELLS][XCELLS], velocityY[YCELLS][XCELLS], pressure[YCELLS][XCELLS],
        ambientHeat[YCELLS][XCELLS];
};

template <void (Air::*Step)()> static void TimeAirStep(benchmark::State &state)
{
    auto sim = Sandbox(Strength(state));
    const auto start = std::make_unique<AirState>(*sim->air);
    for (auto _ : state)
    {
        state.PauseTiming();
        start->Restore(*sim->air);
        state.ResumeTiming();
        (sim->air->*Step)();
        benchmark::DoNotOptimize(sim->air->pressure[100][200]);
    }
}

static void BM_AirPressureVelocityStep(benchmark::State &state)
{
    TimeAirStep<&Air::UpdatePressureVelocity>(state);
}
BENCHMARK(BM_AirPressureVelocityStep)->Arg(0)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

static void BM_AirHeatStep(benchmark::State &state)
{
    TimeAirStep<&Air::UpdateHeat>(state);
}
BENCHMARK(BM_AirHeatStep)->Arg(0)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// The worker's share of one frame: comparing and masking the mass map, the
// forward transform, the two spectrum products and the two backward transforms.
static void BM_GravityComputation(benchmark::State &state)
{
    auto owned = std::make_unique<NewtonianGravity>();
    NewtonianGravity &gravity = *owned;
    gravity.BuildWorkspace();
    float mass = 1.0f;
    for (int y = 40; y < 180; y += 7)
        for (int x = 30; x < 370; x += 11)
            gravity.threadMass[y * XCELLS + x] = 2.0f;
    for (auto _ : state)
    {
        // A new mass each time, so the transforms cannot be skipped.
        gravity.threadMass[112 * XCELLS + 200] = mass;
        mass += 1.0f;
        gravity.ComputeField();
        benchmark::DoNotOptimize(gravity.threadGravityX[0]);
    }
}
BENCHMARK(BM_GravityComputation)->Unit(benchmark::kMillisecond);

// The main thread's share: one exchange with a running worker, which never waits
// for the worker's computation.
static void BM_GravityExchange(benchmark::State &state)
{
    auto walls = std::make_unique<unsigned char[][XCELLS]>(YCELLS);
    auto owned = std::make_unique<NewtonianGravity>();
    NewtonianGravity &gravity = *owned;
    gravity.walls = walls.get();
    gravity.BuildMask();
    gravity.StartThread();
    for (auto _ : state)
    {
        gravity.ExchangeWithThread();
        gravity.massMap[112 * XCELLS + 200] = 1.0f;
        benchmark::DoNotOptimize(gravity.gravityX[0]);
    }
    gravity.StopThread();
}
BENCHMARK(BM_GravityExchange)->Unit(benchmark::kMicrosecond);
