// Drawing the game window every frame: the engine's whole draw of the game view (the
// simulation, a brush outline, the sample, coordinates and FPS lines and 20 log lines)
// over the powder-and-liquid scene, beside the renderer's own frame of the same scene.
// The difference is the view's share. Heap allocations per frame are counted too.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "BenchScenes.h"
#include "client/Client.h"
#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "simulation/Random.h"
#include "ui/Engine.h"

// The replaced operators below pair malloc with free; seen through inlining, GCC takes
// them for the built-in pair and warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace
{
std::atomic<long> allocations{0};
} // namespace

// Every heap allocation of the benchmark program is counted.
void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void *memory) noexcept
{
    std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
constexpr int LogLines = 20;

// The game screen on its own Canvas over the scene, its help text gone and the debug HUD
// on, the pointer over the sand.
class GameScreen
{
public:
    GameScreen()
    {
        ui::Engine &engine = ui::Engine::Instance();
        engine.Canvas = &canvas;
        engine.Start(WINDOWW, WINDOWH);
        engine.Fps = 60;
        controller = std::make_unique<GameController>();
        GameModel *model = controller->GetModel();
        SimulationRandom().Seed(20240601);
        bench::BuildPowderAndLiquid(*model->GetSimulation());
        engine.ShowWindow(controller->GetView());
        engine.ForwardKeyPress(282, 0, false, false, false); // F1: the help text off
        controller->SetDebugHUD(true);
        engine.ForwardMouseMove(800, 200);
        controller->GetView()->SetSample(model->GetSimulation()->SampleAt(800, 200));
        FillLog();
    }
    ~GameScreen()
    {
        controller.reset();
        ui::Engine::Instance().Canvas = nullptr;
    }

    // The log fades within 200 drawn frames; this fills it again.
    void FillLog()
    {
        for (int k = 0; k < LogLines; k++)
            controller->GetModel()->Log("A line of the on-screen log, number " + std::to_string(k), false);
    }

    Canvas canvas;
    std::unique_ptr<GameController> controller;
};

void BM_GameWindowDraw(benchmark::State &state)
{
    GameScreen screen;
    const bool withLog = state.range(0) != 0;
    if (!withLog)
        for (int k = 0; k < 210; k++)
            ui::Engine::Instance().Draw();
    ui::Engine &engine = ui::Engine::Instance();
    for (int k = 0; k < 5; k++)
        engine.Draw(); // warm
    long frames = 0, allocated = 0;
    for (auto _ : state)
    {
        if (withLog && frames % 100 == 99)
        {
            state.PauseTiming();
            screen.FillLog();
            state.ResumeTiming();
        }
        const long before = allocations.load(std::memory_order_relaxed);
        engine.Draw();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        frames++;
        benchmark::DoNotOptimize(screen.canvas.GetFrame()[100 * WINDOWW + 100]);
        benchmark::ClobberMemory();
    }
    state.counters["allocations/frame"] = double(allocated) / double(frames ? frames : 1);
}
BENCHMARK(BM_GameWindowDraw)->Arg(20)->Arg(0)->ArgName("log lines")->Unit(benchmark::kMillisecond);

// The renderer's own frame of the same scene, as the view draws it, after the engine's
// clearing of the canvas.
void BM_GameWindowRendererOnly(benchmark::State &state)
{
    GameScreen screen;
    Renderer *ren = screen.controller->GetModel()->GetRenderer();
    for (auto _ : state)
    {
        screen.canvas.Clear();
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
        benchmark::DoNotOptimize(ren->frame[100 * WINDOWW + 100]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GameWindowRendererOnly)->Unit(benchmark::kMillisecond);

// The view's share alone: each iteration times the renderer's frame and then the whole
// window's draw, under the same load; the counters give the mean renderer frame and the
// mean difference, the view's share (previews, HUD, log, clearing).
void BM_GameViewShare(benchmark::State &state)
{
    GameScreen screen;
    ui::Engine &engine = ui::Engine::Instance();
    Renderer *ren = screen.controller->GetModel()->GetRenderer();
    using Clock = std::chrono::steady_clock;
    long frames = 0;
    double rendererSeconds = 0, shareSeconds = 0;
    for (auto _ : state)
    {
        if (frames % 100 == 99)
            screen.FillLog();
        const auto start = Clock::now();
        screen.canvas.Clear();
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
        const auto rendered = Clock::now();
        engine.Draw();
        const auto drawn = Clock::now();
        const double renderer = std::chrono::duration<double>(rendered - start).count();
        const double window = std::chrono::duration<double>(drawn - rendered).count();
        rendererSeconds += renderer;
        shareSeconds += window - renderer;
        state.SetIterationTime(window);
        frames++;
        benchmark::ClobberMemory();
    }
    const double perFrame = frames ? 1000.0 / double(frames) : 0;
    state.counters["renderer_ms"] = rendererSeconds * perFrame;
    state.counters["view_share_ms"] = shareSeconds * perFrame;
}
BENCHMARK(BM_GameViewShare)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
