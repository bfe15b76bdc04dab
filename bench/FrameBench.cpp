// Whole frames (BeginFrame, UpdateParticleRange, EndFrame) on fixed scenes built
// with a fixed seed. Reports milliseconds per frame and particle updates per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScenes.h"

namespace
{
using namespace bench;

template <typename Build>
void RunScene(benchmark::State &state, Build &&build, int settleFrames,
              void (*prepare)(Simulation &) = nullptr)
{
    auto sim = std::make_unique<Simulation>();
    if (prepare)
        prepare(*sim);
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

// The stroke scenes by their particle count (the argument); every repetition builds its
// block anew, so the falling stroke is measured over its first frames in the air.
void BM_FrameFallingStroke(benchmark::State &state)
{
    RunScene(state, [&](Simulation &sim) { BuildFallingStroke(sim, int(state.range(0))); }, 0);
}

void BM_FrameSettledStroke(benchmark::State &state)
{
    RunScene(state, [&](Simulation &sim) { BuildSettledStroke(sim, int(state.range(0))); }, 0);
}

void BM_FramePowderAndLiquid(benchmark::State &state)
{
    RunScene(state, BuildPowderAndLiquid, 0);
}

// The same scene with WATR's update taken out: the difference is the water rules' cost.
void BM_FramePowderAndLiquidWithoutWaterUpdate(benchmark::State &state)
{
    RunScene(state, BuildPowderAndLiquid, 0, [](Simulation &sim) { sim.elements[PT_WATR].Update = nullptr; });
}

void BM_FrameFullField(benchmark::State &state)
{
    RunScene(state, BuildFullField, 10);
}

void BM_FrameHotMetal(benchmark::State &state)
{
    RunScene(state, BuildHotMetal, 0);
}

void BM_FrameHeatConductor(benchmark::State &state)
{
    RunScene(state, BuildHeatConductor, 0);
}

void BM_FrameCircuits(benchmark::State &state)
{
    RunScene(state, BuildCircuits, 10);
}

void BM_FrameTemperatureSensors(benchmark::State &state)
{
    RunScene(state, BuildTemperatureSensors, 0);
}

void BM_FrameLavaPool(benchmark::State &state)
{
    RunScene(state, BuildLavaPool, 5);
}

// The same pool with LAVA's update taken out: the difference is the burn rule's cost.
void BM_FrameLavaPoolWithoutItsUpdate(benchmark::State &state)
{
    RunScene(state, BuildLavaPool, 5, [](Simulation &sim) { sim.elements[PT_LAVA].Update = nullptr; });
}

void BM_FrameGelAndSoap(benchmark::State &state)
{
    RunScene(state, BuildGelAndSoap, 0);
}

// The same scene with the GEL and SOAP updates taken out of their records: the share of
// the frame that the two updates cost.
void BM_FrameGelAndSoapWithoutUpdates(benchmark::State &state)
{
    RunScene(state, BuildGelAndSoap, 0,
             [](Simulation &sim)
             {
                 sim.elements[PT_GEL].Update = nullptr;
                 sim.elements[PT_SOAP].Update = nullptr;
             });
}

void BM_FrameGasBox(benchmark::State &state)
{
    RunScene(state, BuildGasBox, 5);
}

// The same box with the updates of H2, O2 and CO2 taken out: the difference is what
// their scans cost.
void BM_FrameGasBoxWithoutTheGasUpdates(benchmark::State &state)
{
    RunScene(state, BuildGasBox, 5,
             [](Simulation &sim)
             {
                 for (const int type : {PT_H2, PT_O2, PT_CO2})
                     sim.elements[type].Update = nullptr;
             });
}

void BM_FrameDeuterium(benchmark::State &state)
{
    RunScene(state, BuildDeuteriumPool, 5);
}

// The same pool with DEUT's update taken out: the difference is the volume trade's cost.
void BM_FrameDeuteriumWithoutItsUpdate(benchmark::State &state)
{
    RunScene(state, BuildDeuteriumPool, 5, [](Simulation &sim) { sim.elements[PT_DEUT].Update = nullptr; });
}
} // namespace

BENCHMARK(BM_FrameFallingStroke)
    ->Name("Frame/falling stroke")
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(350000)
    ->Iterations(FALLING_STROKE_FRAMES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSettledStroke)
    ->Name("Frame/settled stroke")
    ->Arg(25000)
    ->Arg(100000)
    ->Arg(350000)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePowderAndLiquid)
    ->Name("Frame/powder and liquid")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePowderAndLiquidWithoutWaterUpdate)
    ->Name("Frame/powder and liquid without the water update")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFullField)->Name("Frame/full field")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameHotMetal)->Name("Frame/hot metal")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameHeatConductor)->Name("Frame/heat conductor")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameCircuits)->Name("Frame/circuits")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTemperatureSensors)
    ->Name("Frame/temperature sensors")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLavaPool)->Name("Frame/lava pool")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLavaPoolWithoutItsUpdate)
    ->Name("Frame/lava pool without its update")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGelAndSoap)->Name("Frame/gel and soap")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGelAndSoapWithoutUpdates)
    ->Name("Frame/gel and soap without their updates")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGasBox)->Name("Frame/gas box")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGasBoxWithoutTheGasUpdates)
    ->Name("Frame/gas box without the gas updates")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameDeuterium)->Name("Frame/deuterium")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameDeuteriumWithoutItsUpdate)
    ->Name("Frame/deuterium without its update")
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
