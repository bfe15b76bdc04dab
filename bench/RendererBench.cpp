// Drawing whole frames of fixed scenes (the game view's ClearScreen and RenderSimulation,
// in the default modes and with persistent trails; every frame-step scene in the default
// and the Fancy display), and the walls, air, fire and lensing passes one at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "BenchScenes.h"
#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "simulation/Random.h"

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

// Draws the simulation once an iteration with the renderer as it is set up.
void DrawFrames(benchmark::State &state, Renderer &ren, const Simulation &sim)
{
    for (auto _ : state)
    {
        ren.ClearScreen();
        ren.RenderSimulation();
        benchmark::DoNotOptimize(ren.frame[100 * WINDOWW + 100]);
        benchmark::ClobberMemory();
    }
    state.counters["particles"] = double(sim.highestLiveIndex + 1);
}

void RenderFrames(benchmark::State &state, Simulation &sim, bool persistent)
{
    Canvas canvas;
    auto ren = std::make_unique<Renderer>(&canvas, &sim);
    if (persistent)
        ren->AddDisplayMode(DISPLAY_PERS);
    DrawFrames(state, *ren, sim);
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

// The scenes of the frame-step benchmarks, each built and settled as there.
struct DrawnScene
{
    const char *name;
    void (*build)(Simulation &);
    int settleFrames;
};

// The brush strokes of the frame benchmarks by particle count; the falling one is drawn
// half-way down its fall.
template <int PARTICLES> void BuildFallingStrokeOf(Simulation &sim)
{
    bench::BuildFallingStroke(sim, PARTICLES);
}

template <int PARTICLES> void BuildSettledStrokeOf(Simulation &sim)
{
    bench::BuildSettledStroke(sim, PARTICLES);
}

constexpr DrawnScene DRAWN_SCENES[] = {
    {"powder and liquid", bench::BuildPowderAndLiquid, 0},
    {"full field", bench::BuildFullField, 10},
    {"hot metal", bench::BuildHotMetal, 0},
    {"heat conductor", bench::BuildHeatConductor, 0},
    {"circuits", bench::BuildCircuits, 10},
    {"temperature sensors", bench::BuildTemperatureSensors, 0},
    {"lava pool", bench::BuildLavaPool, 5},
    {"gel and soap", bench::BuildGelAndSoap, 0},
    {"gas box", bench::BuildGasBox, 5},
    {"deuterium", bench::BuildDeuteriumPool, 5},
    {"falling stroke/25000", BuildFallingStrokeOf<25000>, bench::FALLING_STROKE_FRAMES / 2},
    {"falling stroke/100000", BuildFallingStrokeOf<100000>, bench::FALLING_STROKE_FRAMES / 2},
    {"falling stroke/350000", BuildFallingStrokeOf<350000>, bench::FALLING_STROKE_FRAMES / 2},
    {"settled stroke/25000", BuildSettledStrokeOf<25000>, 0},
    {"settled stroke/100000", BuildSettledStrokeOf<100000>, 0},
    {"settled stroke/350000", BuildSettledStrokeOf<350000>, 0},
};

constexpr int DEFAULT_DISPLAY = -1, FANCY_DISPLAY = 7; // a render preset, or the new renderer's modes

// One scene at a time is kept: the scenes are large and the benchmarks run in order.
Simulation &SceneNamed(const DrawnScene &scene)
{
    static const DrawnScene *built = nullptr;
    static std::unique_ptr<Simulation> sim;
    if (built != &scene)
    {
        sim.reset();
        sim = Scene(scene.build, scene.settleFrames);
        built = &scene;
    }
    return *sim;
}

// A renderer of the scene in the display of the preset (a negative one: the defaults).
std::unique_ptr<Renderer> SceneRenderer(Canvas &canvas, Simulation &sim, int preset)
{
    auto ren = std::make_unique<Renderer>(&canvas, &sim);
    if (preset >= 0)
    {
        ren->SetRenderModes(ren->renderPresets[preset].RenderModes);
        ren->SetDisplayModes(ren->renderPresets[preset].DisplayModes);
        ren->SetColourMode(ren->renderPresets[preset].ColourMode);
    }
    return ren;
}

void DrawScene(benchmark::State &state, const DrawnScene *scene, int preset)
{
    Simulation &sim = SceneNamed(*scene);
    Canvas canvas;
    auto ren = SceneRenderer(canvas, sim, preset);
    DrawFrames(state, *ren, sim);
}

const bool SCENES_REGISTERED = []
{
    for (const DrawnScene &scene : DRAWN_SCENES)
        for (const auto &[display, preset] : {std::pair{"default", DEFAULT_DISPLAY}, {"fancy", FANCY_DISPLAY}})
            benchmark::RegisterBenchmark((std::string("Draw/") + scene.name + "/" + display).c_str(), DrawScene,
                                         &scene, preset)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

// The falling stroke by particle count drawn in a given number of bands, however few the
// particles: where more bands start to pay for their waking and meeting.
template <int PARTICLES> void BuildSmallStrokeOf(Simulation &sim)
{
    bench::BuildFallingStroke(sim, PARTICLES);
}

constexpr DrawnScene BAND_SCENES[] = {
    {"5000", BuildSmallStrokeOf<5000>, bench::FALLING_STROKE_FRAMES / 2},
    {"10000", BuildSmallStrokeOf<10000>, bench::FALLING_STROKE_FRAMES / 2},
    {"20000", BuildSmallStrokeOf<20000>, bench::FALLING_STROKE_FRAMES / 2},
    {"40000", BuildSmallStrokeOf<40000>, bench::FALLING_STROKE_FRAMES / 2},
    {"80000", BuildSmallStrokeOf<80000>, bench::FALLING_STROKE_FRAMES / 2},
    {"160000", BuildSmallStrokeOf<160000>, bench::FALLING_STROKE_FRAMES / 2},
    {"320000", BuildSmallStrokeOf<320000>, bench::FALLING_STROKE_FRAMES / 2},
};

void DrawSceneInBands(benchmark::State &state, const DrawnScene *scene, int preset)
{
    Simulation &sim = SceneNamed(*scene);
    Canvas canvas;
    auto ren = SceneRenderer(canvas, sim, preset);
    ren->drawingThreads = int(state.range(0));
    ren->fewestParticlesInBands = 0;
    DrawFrames(state, *ren, sim);
}

const bool BAND_SCENES_REGISTERED = []
{
    for (const DrawnScene &scene : BAND_SCENES)
        for (const auto &[display, preset] : {std::pair{"default", DEFAULT_DISPLAY}, {"fancy", FANCY_DISPLAY}})
            benchmark::RegisterBenchmark((std::string("DrawInBands/") + scene.name + "/" + display).c_str(),
                                         DrawSceneInBands, &scene, preset)
                ->DenseRange(1, DrawingWorkers::MAX_PARTS)
                ->ArgName("bands")
                ->Unit(benchmark::kMillisecond);
    return true;
}();
} // namespace

// The passes one at a time over fields written straight into the grids.
namespace
{
struct PassScene
{
    std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
    Canvas canvas;
    std::unique_ptr<Renderer> ren = std::make_unique<Renderer>(&canvas, sim.get());
};

PassScene &SharedPassScene()
{
    static PassScene scene;
    return scene;
}

// Arguments: 0 an empty wall map, 1 every cell a WALL (draw style 3).
void BM_DrawWalls(benchmark::State &state)
{
    PassScene &scene = SharedPassScene();
    std::memset(scene.sim->wallMap, state.range(0) ? WL_WALL : 0, sizeof(scene.sim->wallMap));
    for (auto _ : state)
    {
        scene.ren->DrawWalls();
        benchmark::DoNotOptimize(scene.ren->frame[100 * WINDOWW + 100]);
        benchmark::ClobberMemory();
    }
    std::memset(scene.sim->wallMap, 0, sizeof(scene.sim->wallMap));
}
BENCHMARK(BM_DrawWalls)->Arg(0)->Arg(1)->ArgName("full")->Unit(benchmark::kMillisecond);

// Smooth swirls of pressure, wind and ambient heat over the whole grid.
void Stir(Simulation &sim)
{
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            const float u = float(x) * 0.05f, v = float(y) * 0.07f;
            sim.pressure[y][x] = 20.0f * std::sin(u) * std::cos(v);
            sim.velocityX[y][x] = 6.0f * std::cos(u + v);
            sim.velocityY[y][x] = 6.0f * std::sin(u - 2.0f * v);
            sim.ambientHeat[y][x] = 295.15f + 2000.0f * std::sin(0.5f * u) * std::sin(v);
        }
}

// Arguments: the display bit (2 pressure, 4 velocity, 8 heat, 1 alternative velocity).
void BM_DrawAir(benchmark::State &state)
{
    PassScene &scene = SharedPassScene();
    Stir(*scene.sim);
    scene.sim->aheatEnable = 1;
    scene.ren->SetDisplayModes({unsigned(state.range(0))});
    for (auto _ : state)
    {
        scene.ren->DrawAir();
        benchmark::DoNotOptimize(scene.ren->frame[100 * WINDOWW + 100]);
        benchmark::ClobberMemory();
    }
    scene.ren->SetDisplayModes({});
}
BENCHMARK(BM_DrawAir)
    ->Arg(DISPLAY_AIRP)
    ->Arg(DISPLAY_AIRV)
    ->Arg(DISPLAY_AIRH)
    ->Arg(DISPLAY_AIRC)
    ->ArgName("display")
    ->Unit(benchmark::kMillisecond);

// Arguments: the percentage of cells burning at the start of every pass (the planes
// are put back each time, which costs about as much as a copy of 270 kB).
void BM_RenderFire(benchmark::State &state)
{
    PassScene &scene = SharedPassScene();
    Renderer &ren = *scene.ren;
    unsigned char red[YCELLS][XCELLS], green[YCELLS][XCELLS], blue[YCELLS][XCELLS];
    RandomGenerator random(5);
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            const bool burning = int(random.Next() % 100) < state.range(0);
            red[y][x] = burning ? (unsigned char)(100 + random.Next() % 150) : 0;
            green[y][x] = burning ? (unsigned char)(random.Next() % 120) : 0;
            blue[y][x] = burning ? (unsigned char)(random.Next() % 40) : 0;
        }
    for (auto _ : state)
    {
        std::memcpy(ren.fireRed, red, sizeof(red));
        std::memcpy(ren.fireGreen, green, sizeof(green));
        std::memcpy(ren.fireBlue, blue, sizeof(blue));
        ren.RenderFire();
        benchmark::DoNotOptimize(ren.frame[100 * WINDOWW + 100]);
        benchmark::ClobberMemory();
    }
    ren.ClearAccumulation();
}
BENCHMARK(BM_RenderFire)->Arg(0)->Arg(10)->ArgName("percent")->Unit(benchmark::kMillisecond);

// The field of a point mass at the centre of the area, softened near it, strong enough
// to displace samples by up to a few dozen pixels.
void BM_RenderGravityLensing(benchmark::State &state)
{
    PassScene &scene = SharedPassScene();
    Simulation &sim = *scene.sim;
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            const float dx = float(x - XCELLS / 2), dy = float(y - YCELLS / 2);
            const float r2 = dx * dx + dy * dy + 25.0f;
            const float g = 2000.0f / (r2 * std::sqrt(r2));
            sim.gravityX[y * XCELLS + x] = -g * dx;
            sim.gravityY[y * XCELLS + x] = -g * dy;
        }
    RandomGenerator random(9);
    for (int k = 0; k < WINDOWW * WINDOWH; k++)
        scene.ren->warpFrame[k] = Pixel(random.Next()) & 0xFFFFFF;
    for (auto _ : state)
    {
        scene.ren->RenderGravityLensing(scene.ren->warpFrame);
        benchmark::DoNotOptimize(scene.ren->frame[100 * WINDOWW + 100]);
        benchmark::ClobberMemory();
    }
    std::fill(sim.gravityX, sim.gravityX + XCELLS * YCELLS, 0.0f);
    std::fill(sim.gravityY, sim.gravityY + XCELLS * YCELLS, 0.0f);
}
BENCHMARK(BM_RenderGravityLensing)->Unit(benchmark::kMillisecond);
} // namespace
