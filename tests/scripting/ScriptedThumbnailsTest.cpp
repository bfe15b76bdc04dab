// Thumbnails of elements a script draws: the save renderer draws them on the request
// broker's worker with their built-in graphics while the main thread runs the script, and
// no script hook is entered from any thread but the interpreter's.
// Test labels: threads
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/GameSave.h"
#include "client/HeapBesidePool.h"
#include "client/RequestBroker.h"
#include "client/RequestListener.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "graphics/SaveRenderer.h"
#include "scripting/ElementGraphicsScript.h"
#include "scripting/ElementUpdateHooks.h"
#include "scripting/LuaControllerFixture.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/DeliveryWaits.h"

namespace
{
class Thumbnails : public RequestListener
{
public:
    ~Thumbnails() override { RequestBroker::Instance().UnregisterListener(this); }
    void OnRequestDone(void *result, int) override { results.emplace_back(static_cast<ImageBuffer *>(result)); }

    std::vector<std::unique_ptr<ImageBuffer>> results;
};

std::vector<Pixel> PixelsOf(const ImageBuffer &image)
{
    return std::vector<Pixel>(image.Buffer, image.Buffer + image.Width * image.Height);
}

// A heap of sand beside a pool of water, 100 × 76 pixels.
GameSave SandAndWater()
{
    return HeapBesidePool(PT_SAND);
}

// Graphics functions for both elements of the scene that count their calls and paint
// magenta, never cached, so that every particle drawn by them calls them.
constexpr const char *MAGENTA_GRAPHICS =
    "drawn = 0 "
    "local function paint() drawn = drawn + 1 return 0, ren.PMODE_FLAT, 255, 255, 0, 255 end "
    "elem.property(elem.DEFAULT_PT_SAND, 'Graphics', paint) "
    "elem.property(elem.DEFAULT_PT_WATR, 'Graphics', paint)";

// A step handler that builds tables every frame, so that the interpreter's allocator and
// collector run while thumbnails are drawn.
constexpr const char *TABLE_BUILDING_STEP =
    "steps = 0 "
    "sbx.register_step(function() local t = {} for k = 1, 200 do t[k] = {k, tostring(k)} end "
    "steps = steps + 1 end)";

class ScriptedThumbnailsTest : public LuaControllerTest
{
protected:
    void TearDown() override
    {
        // Hooks are process-wide: leave none to later tests.
        lua->ExecuteCommand("elements.loadDefault() for i = 1, 255 do sbx.element_func(nil, i) "
                            "sbx.graphics_func(nil, i) end");
        broker.DeliverCompleted();
        LuaControllerTest::TearDown();
    }

    // The broker's thumbnail of the save at its own size, without fire, waited for on this
    // thread while the step handlers run.
    std::unique_ptr<ImageBuffer> BrokerThumbnail(GameSave &save)
    {
        Thumbnails thumbnails;
        broker.QueueThumbnailRender(&save, true, false, save.blockWidth * CELL, save.blockHeight * CELL,
                                    &thumbnails);
        EXPECT_TRUE(DeliverUntil([&] {
            lua->DispatchStepEvent(0, 0);
            return thumbnails.results.size() == 1;
        }));
        return thumbnails.results.empty() ? nullptr : std::move(thumbnails.results[0]);
    }

    RequestBroker &broker = RequestBroker::Instance();
};
} // namespace

TEST_F(ScriptedThumbnailsTest, ThumbnailsDrawnOnTheBrokerWhileAStepHandlerRunsEnterNoScript)
{
    Script(MAGENTA_GRAPHICS);
    Script(TABLE_BUILDING_STEP);
    GameSave save = SandAndWater();
    constexpr std::size_t count = 6;
    Thumbnails thumbnails;
    for (std::size_t k = 0; k < count; k++)
        broker.QueueThumbnailRender(&save, 50, 38, &thumbnails);
    ASSERT_TRUE(DeliverUntil([&] {
        lua->DispatchStepEvent(0, 0);
        return thumbnails.results.size() == count;
    }));
    EXPECT_EQ(Value("drawn"), "0");
    EXPECT_NE(Value("steps"), "0");
}

TEST_F(ScriptedThumbnailsTest, AThumbnailOfScriptedElementsShowsTheirBuiltInLook)
{
    GameSave save = SandAndWater();
    Script(MAGENTA_GRAPHICS);
    Script(TABLE_BUILDING_STEP);
    // The game's renderer draws with the script.
    ASSERT_GE(luaSimulation->CreatePart(-1, 300, 230, PT_SAND), 0);
    luaCanvas->Clear();
    luaRenderer->RenderSimulation();
    ASSERT_EQ(luaCanvas->GetFrame()[230 * WINDOWW + 300], PixRGB(255, 0, 255));
    ASSERT_NE(Value("drawn"), "0");

    // The save renderer does not, on the broker's thread nor on this one: its pictures are
    // those of the same save once the script's functions are gone. (They are drawn first,
    // so that no look of the elements is cached yet when the script is set.)
    const std::unique_ptr<ImageBuffer> scripted = BrokerThumbnail(save);
    const std::unique_ptr<ImageBuffer> scriptedHere(SaveRenderer::Instance().Render(&save, true, false));
    Script("sbx.graphics_func(nil, elem.DEFAULT_PT_SAND) sbx.graphics_func(nil, elem.DEFAULT_PT_WATR)");
    const std::unique_ptr<ImageBuffer> unscripted = BrokerThumbnail(save);
    const std::unique_ptr<ImageBuffer> unscriptedHere(SaveRenderer::Instance().Render(&save, true, false));
    for (const auto *picture : {&scripted, &scriptedHere, &unscripted, &unscriptedHere})
        ASSERT_NE(*picture, nullptr);
    EXPECT_EQ(PixelsOf(*scripted), PixelsOf(*unscripted));
    EXPECT_EQ(PixelsOf(*scriptedHere), PixelsOf(*unscriptedHere));
    // The sand's own colour, not the script's magenta, in the middle of the heap.
    const unsigned colour = luaSimulation->elements[PT_SAND].Colour;
    EXPECT_EQ(scripted->Buffer[70 * scripted->Width + 25],
              PixRGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
}

TEST_F(ScriptedThumbnailsTest, AScriptHookCalledFromAnotherThreadRunsNothing)
{
    Script("calls = 0 "
           "elem.property(elem.DEFAULT_PT_SAND, 'Graphics', function() calls = calls + 1 "
           "return 1, ren.PMODE_FLAT, 255, 1, 2, 3 end) "
           "elem.property(elem.DEFAULT_PT_SAND, 'Update', function() calls = calls + 1 return true end)");
    const int index = luaSimulation->CreatePart(-1, 300, 230, PT_SAND);
    ASSERT_GE(index, 0);
    Particle part = luaSimulation->parts[index];
    const auto callBoth = [&](std::vector<int> &colour, int &graphics, int &update) {
        int pixelMode = 0, alpha = 0, fireA = 0, fireR = 0, fireG = 0, fireB = 0;
        graphics = RunElementGraphicsScript(luaRenderer, &part, 300, 230, &pixelMode, &alpha, &colour[0],
                                            &colour[1], &colour[2], &fireA, &fireR, &fireG, &fireB, index);
        update = RunElementUpdateScript(luaSimulation, index, 300, 230, 0, 0, luaSimulation->parts,
                                        luaSimulation->pmap);
    };

    std::vector<int> colour{7, 8, 9};
    int graphics = -1, update = -1;
    std::thread([&] { callBoth(colour, graphics, update); }).join();
    EXPECT_EQ(graphics, 0);
    EXPECT_EQ(update, 0);
    EXPECT_EQ(colour, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Value("calls"), "0");

    callBoth(colour, graphics, update);
    EXPECT_EQ(graphics, 1);
    EXPECT_EQ(update, 1);
    EXPECT_EQ(colour, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Value("calls"), "2");
}
