// Drawing whole frames of fixed scenes: the game view's ClearScreen and
// RenderSimulation, in the default modes and with persistent trails.
#include <benchmark/benchmark.h>

#include <memory>

#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Particles straight into the store and the particle map, in scan order.
class ScenePlacer
{
public:
    explicit ScenePlacer(Simulation &sim) : sim(sim) {}

    void Place(int type, int x, int y)
    {
        if (sim.pmap[y][x] || sim.wallMap[y / CELL][x / CELL])
            return;
        Particle &p = sim.parts[next];
        p = Particle{};
        p.type = type;
        p.x = float(x);
        p.y = float(y);
        p.temp = sim.elements[type].Temperature;
        sim.pmap[y][x] = PMAP(next, type);
        sim.highestLiveIndex = next++;
    }

    int Count() const { return next; }

private:
    Simulation &sim;
    int next = 0;
};

// Walls on the left, right and bottom edges and a shelf across the middle with a hole
// every 20 pixels; the upper third half SAND and the middle third 44 % WATR, about
// 450,000 particles.
std::unique_ptr<Simulation> PowderAndLiquid()
{
    auto sim = std::make_unique<Simulation>();
    for (int cy = 0; cy < YCELLS; cy++)
        sim->wallMap[cy][0] = sim->wallMap[cy][XCELLS - 1] = WL_WALL;
    for (int cx = 0; cx < XCELLS; cx++)
    {
        sim->wallMap[YCELLS - 1][cx] = WL_WALL;
        if (cx % 5 != 0)
            sim->wallMap[YCELLS / 2][cx] = WL_WALL;
    }
    RandomGenerator random(450000);
    ScenePlacer placer(*sim);
    for (int y = CELL; y < YRES / 3; y++)
        for (int x = CELL; x < XRES - CELL; x++)
            if (random.Next() % 100 < 50)
                placer.Place(PT_SAND, x, y);
    for (int y = YRES / 3; y < 2 * YRES / 3; y++)
        for (int x = CELL; x < XRES - CELL; x++)
            if (random.Next() % 100 < 44)
                placer.Place(PT_WATR, x, y);
    return sim;
}

// Every inner pixel holding a settled powder: about 1.4 million particles.
std::unique_ptr<Simulation> FullField()
{
    auto sim = std::make_unique<Simulation>();
    ScenePlacer placer(*sim);
    for (int y = CELL; y < YRES - CELL; y++)
        for (int x = CELL; x < XRES - CELL; x++)
            placer.Place(PT_SAND, x, y);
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
    static std::unique_ptr<Simulation> sim = PowderAndLiquid();
    RenderFrames(state, *sim, state.range(0) != 0);
}
BENCHMARK(BM_RenderPowderAndLiquid)->Arg(0)->Arg(1)->ArgName("persistent")->Unit(benchmark::kMillisecond);

void BM_RenderFullField(benchmark::State &state)
{
    static std::unique_ptr<Simulation> sim = FullField();
    RenderFrames(state, *sim, state.range(0) != 0);
}
BENCHMARK(BM_RenderFullField)->Arg(0)->Arg(1)->ArgName("persistent")->Unit(benchmark::kMillisecond);
} // namespace
