// One frame of 100,000 DUST: without hooks, with a Lua update hook that does nothing,
// and drawn with a graphics hook that asks to be cached. The interpreter is the one the
// game controller makes, in a temporary working folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "screens/game/GameController.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Engine.h"

namespace
{
struct HookScene
{
    std::filesystem::path folder;
    std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();
    std::unique_ptr<GameController> controller;
    LuaScriptInterface *lua = nullptr;

    HookScene()
    {
        folder = std::filesystem::temp_directory_path() / ("siltbox-hookbench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        ui::Engine::Instance().Canvas = canvas.get();
        controller = std::make_unique<GameController>();
        lua = dynamic_cast<LuaScriptInterface *>(controller->commandInterface);
    }

    // 100,000 DUST in the upper part of the field, the hooks of DUST cleared.
    void Reset()
    {
        lua->ExecuteCommand("sbx.element_func(nil, 1) sbx.graphics_func(nil, 1)");
        luaSimulation->Clear();
        // DUST has no graphics function, without which a graphics hook is not consulted.
        luaSimulation->elements[PT_DUST].Graphics = &Element::FallbackGraphics;
        int placed = 0;
        for (int y = 10; y < YRES - 10 && placed < 100000; y++)
            for (int x = 10; x < XRES - 10 && placed < 100000; x += 2)
                if (luaSimulation->CreatePart(-1, x, y, PT_DUST) >= 0)
                    placed++;
    }

    static void Frame()
    {
        luaSimulation->BeginFrame();
        luaSimulation->UpdateParticleRange(0, NPART);
        luaSimulation->EndFrame();
    }
};

HookScene &Scene()
{
    static HookScene scene;
    return scene;
}

void BM_DustFrameWithoutHooks(benchmark::State &state)
{
    HookScene &scene = Scene();
    for (auto _ : state)
    {
        state.PauseTiming();
        scene.Reset();
        state.ResumeTiming();
        HookScene::Frame();
    }
}
BENCHMARK(BM_DustFrameWithoutHooks)->Unit(benchmark::kMillisecond);

void BM_DustFrameWithEmptyUpdateHook(benchmark::State &state)
{
    HookScene &scene = Scene();
    for (auto _ : state)
    {
        state.PauseTiming();
        scene.Reset();
        scene.lua->ExecuteCommand("elem.property(1, 'Update', function() end)");
        state.ResumeTiming();
        HookScene::Frame();
    }
    scene.lua->ExecuteCommand("sbx.element_func(nil, 1)");
}
BENCHMARK(BM_DustFrameWithEmptyUpdateHook)->Unit(benchmark::kMillisecond);

void BM_DustDrawnWithCachedGraphicsHook(benchmark::State &state)
{
    HookScene &scene = Scene();
    scene.Reset();
    for (auto _ : state)
    {
        state.PauseTiming();
        scene.lua->ExecuteCommand("elem.property(1, 'Graphics', function(i, r, g, b) return 1, 1, 255, 0, 0, 255 end)");
        state.ResumeTiming();
        luaRenderer->RenderSimulation();
    }
    scene.lua->ExecuteCommand("sbx.graphics_func(nil, 1)");
}
BENCHMARK(BM_DustDrawnWithCachedGraphicsHook)->Unit(benchmark::kMillisecond);
} // namespace
