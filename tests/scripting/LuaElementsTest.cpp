// The elements table and the element hooks on the game's real Simulation and Renderer.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PictureFiles.h"
#include "graphics/Renderer.h"
#include "scripting/ElementGraphicsScript.h"
#include "scripting/ElementUpdateHooks.h"
#include "scripting/LuaControllerFixture.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

// Drives the element functions of the Lua interpreter and the update and graphics hooks that
// scripts attach to element types. Script text goes in through Script, Value or ExpectError, and
// its effect is then read from C++ in luaSimulation, luaRenderer, luaCanvas and the hook arrays.
// StepFrame runs the particle loop so that update hooks fire, while graphics hooks are reached
// through RenderSimulation or a direct call of RunElementGraphicsScript. Each test starts on a
// fresh controller, which is why slot numbers such as 255 for the first allocated element can be
// written out as expected values.
class LuaElementsTest : public LuaControllerTest
{
protected:
    void TearDown() override
    {
        // Hooks are process-wide: leave none to later tests.
        lua->ExecuteCommand("elements.loadDefault() for i = 1, 255 do sbx.element_func(nil, i) sbx.graphics_func(nil, i) end");
        // The base class comes last because it destroys the controller, and the cleanup line above
        // still needs the interpreter. That line's loop starts at 1 because slot 0 is refused with
        // an error, which would end the loop at once.
        LuaControllerTest::TearDown();
    }
    // Each pair holds a Lua expression list and its display text, where several values are joined
    // by a comma and a space. The pairs run in order in one interpreter, so a later one sees what
    // an earlier one allocated or changed.
    void Expect(const std::vector<std::pair<std::string, std::string>> &cases)
    {
        for (const auto &[expression, expected] : cases)
            EXPECT_EQ(Value(expression), expected) << expression;
    }
    // The message only has to occur somewhere in the error text, so anything the interpreter puts
    // around it does not matter.
    void ExpectError(const std::string &line, const std::string &message)
    {
        EXPECT_NE(lua->ExecuteCommand(line), 0) << line;
        // GetLastError belongs to the latest command, so it has to be read before another one
        // runs.
        EXPECT_NE(lua->GetLastError().find(message), std::string::npos) << line << ": " << lua->GetLastError();
    }
    Simulation &Sim() { return *luaSimulation; }
    // One running frame of the particle loop.
    void StepFrame()
    {
        // The range starts at slot 0 and ends at NPART, so the particles are updated in a single
        // pass between the opening and the closing of the frame.
        Sim().BeginFrame();
        Sim().UpdateParticleRange(0, NPART);
        Sim().EndFrame();
    }
    // Returns the slot of the new particle, which a test can use to follow it in parts.
    int AddDust(int x, int y) { return Sim().CreatePart(-1, x, y, PT_DUST); }
};

TEST_F(LuaElementsTest, TheTableAndItsIdentifiers)
{
    Expect({
        {"elements == elem, elem.DEFAULT_PT_DUST, elem.DEFAULT_PT_WATR", "true, 1, 2"},
        {"elem.SC_DECO, elem.SC_TOOL, elem.FLAG_PHOTDECO, elem.PROP_NOCTYPEDRAW, elem.ST_GAS", "15, 13, 8, 1048576, 0"},
        {"type(elem.allocate), type(elem.free), type(elem.loadDefault), type(elem.element), type(elem.property)",
         "function, function, function, function, function"},
        {"elem.property(elem.DEFAULT_PT_DUST, 'Identifier')", "DEFAULT_PT_DUST"},
    });
}

TEST_F(LuaElementsTest, AllocationFreeingAndIdentifiers)
{
    // Slots are handed out from the top, 255 and then 254. Group and name are upper-cased and
    // joined, so 'mod' and 'one' give MOD_PT_ONE, and a new element starts hidden from the menu.
    Expect({
        {"elem.allocate('mod', 'one'), elem.allocate('MOD', 'two')", "255, 254"},
        {"elem.MOD_PT_ONE, elem.property(255, 'Identifier'), elem.property(255, 'MenuVisible')", "255, MOD_PT_ONE, 0"},
    });
    // Letter case makes no difference: this also becomes MOD_PT_ONE, which slot 255 already holds.
    ExpectError("elem.allocate('Mod', 'One')", "Element identifier already in use");
    ExpectError("elem.allocate('default', 'x')", "You cannot create elements in the 'default' group.");
    ExpectError("elem.allocate('mod')", "string expected");
    Script("elem.free(254)");
    // Freeing removes the constant and releases both slot and identifier. The constant is read as
    // nil first, then the same names get 254 again because 255 is still taken.
    Expect({{"elem.MOD_PT_TWO, elem.allocate('mod', 'two')", "nil, 254"}});
    ExpectError("elem.free(elem.DEFAULT_PT_DUST)", "Cannot free default elements");
    ExpectError("elem.free(256)", "Invalid element");
    ExpectError("elem.free(-1)", "Invalid element");
    Script("elem.free(254) elem.free(255)");
    // A freed slot is no longer a valid element, so freeing it a second time is an error.
    ExpectError("elem.free(255)", "Invalid element");

    // A fresh game has 71 free slots: 255 down to 186, then 146.
    Script("elem.loadDefault()");
    // Slots 186 to 255 are 70 and slot 146 makes 71, so the loop ends on 146. With no slot left
    // the next call answers -1 instead of raising an error.
    Expect({{"(function() local last for i = 1, 71 do last = elem.allocate('g', 'e' .. i) end return last, "
             "elem.allocate('g', 'more') end)()",
             "146, -1"}});
    Script("elem.loadDefault()");
    // Loading the defaults drops the allocated elements with their constants, so the identifier
    // used for the first of them is free again and gets slot 255.
    Expect({{"elem.G_PT_E1, elem.property(elem.DEFAULT_PT_DUST, 'Name'), elem.allocate('g', 'e1')", "nil, DUST, 255"}});
}

TEST_F(LuaElementsTest, PropertiesByKind)
{
    Script("elem.property(elem.DEFAULT_PT_DUST, 'HeatConduct', 300)");
    // Only the low eight bits of HeatConduct are kept: 300 - 256 = 44. Asking for State gives nil
    // and not an error, and both spellings of the colour property reach the same value.
    Expect({
        {"elem.property(1, 'HeatConduct')", "44"},
        {"elem.property(1, 'State')", "nil"},
        {"elem.property(1, 'Color') == elem.property(1, 'Colour')", "true"},
    });
    Script("elem.property(1, 'Name', 'DIRT') elem.property(1, 'Gravity', 0.5) elem.property(1, 'Colour', 0xFF0000)");
    EXPECT_STREQ(Sim().elements[PT_DUST].Name, "DIRT");
    EXPECT_FLOAT_EQ(Sim().elements[PT_DUST].Gravity, 0.5f);
    EXPECT_EQ(Sim().elements[PT_DUST].Colour, 0xFF0000);
    // Identifier can be read but not written, and Update just below can be written but not read.
    // Both are refused with the same message as an unknown name.
    ExpectError("elem.property(1, 'Identifier', 'X')", "Invalid element property");
    ExpectError("elem.property(1, 'Update')", "Invalid element property");
    ExpectError("elem.property(1, 'Nonsense')", "Invalid element property");
    ExpectError("elem.property(1, 'Gravity', 'heavy')", "number expected");
    ExpectError("elem.property(1, 'Name', {})", "string expected");
    ExpectError("elem.property(200, 'Name')", "Invalid element");
    ExpectError("elem.property(1)", "string expected");

    // The table form: plain reads, strings from strings and numbers, other values ignored.
    Script("local t = elem.element(elem.DEFAULT_PT_WATR) t.Name = 42 t.Description = {} t.Weight = '7' "
           "t.MenuSection = 99 elem.element(elem.DEFAULT_PT_WATR, t)");
    // Changes made to the table reach the element when it is passed back as the second argument.
    // The number 42 becomes the text "42" and the text '7' becomes the number 7.
    EXPECT_STREQ(Sim().elements[2].Name, "42");
    EXPECT_EQ(Sim().elements[2].Weight, 7);
    EXPECT_EQ(Value("elem.element(2).Identifier, elem.element(2).State"), "DEFAULT_PT_WATR, nil");
    ExpectError("elem.element(2, 5)", "table expected");
    ExpectError("elem.element(300)", "Invalid element");

    // Writing texts every frame keeps one text per slot and field.
    Script("for i = 1, 200 do elem.property(1, 'Description', 'text ' .. i) end");
    EXPECT_STREQ(Sim().elements[PT_DUST].Description, "text 200");

    // With a number, loadDefault restores that one element: the name DIRT and the stored 44 give
    // way to DUST and 70, and the constant stays in the table.
    Script("elem.loadDefault(1)");
    EXPECT_STREQ(Sim().elements[PT_DUST].Name, "DUST");
    EXPECT_EQ(Value("elem.property(1, 'HeatConduct'), elem.DEFAULT_PT_DUST"), "70, 1");
}

TEST_F(LuaElementsTest, LegacyFunctions)
{
    // A number gives the name and a name gives the number, whatever its letter case. Slot 200 is
    // in range but unused, so it yields an empty text, whereas 300 below is out of range and
    // raises an error.
    Expect({{"sbx.element(1), sbx.element('dust'), sbx.element(200)", "DUST, 1, "}});
    ExpectError("sbx.element(300)", "Unrecognised element number '300'");
    ExpectError("sbx.element('')", "Unrecognised element ''");
    ExpectError("sbx.element_func(print, 0)", "Invalid element");
    ExpectError("sbx.element_func(print, 256)", "Invalid element");
    ExpectError("sbx.element_func(5, 1)", "Not a function");
    ExpectError("sbx.graphics_func('x', 1)", "Not a function");
    ExpectError("sbx.graphics_func(nil, 0)", "Invalid element");
    // The third argument decides when the hook runs: 2 puts it before the element's own update,
    // the unlisted value 5 ends up as a replacement, and leaving it out means after.
    Script("sbx.element_func(function() end, 1, 2)");
    EXPECT_EQ(ElementUpdateHookModes[PT_DUST], UpdateHookBefore);
    Script("sbx.element_func(function() end, 1, 5)");
    EXPECT_EQ(ElementUpdateHookModes[PT_DUST], UpdateHookReplace);
    Script("sbx.element_func(function() end, 1)");
    EXPECT_EQ(ElementUpdateHookModes[PT_DUST], UpdateHookAfter);
    Script("sbx.element_func(nil, 1)");
    EXPECT_EQ(ElementUpdateHookModes[PT_DUST], UpdateHookNone);
    // Zero stands for no hook, so removal has to reset the stored reference as well as the mode.
    EXPECT_EQ(ElementUpdateHooks[PT_DUST], 0);
}

TEST_F(LuaElementsTest, ReplacedHooksReleaseTheirReferences)
{
    // The first 2000 assignments bring the interpreter to a settled size, so that the figure taken
    // next is a fair baseline.
    Script("collectgarbage() for i = 1, 2000 do elem.property(1, 'Update', function() end) end");
    const int before = lua_gc(lua->luaState, LUA_GCCOUNT, 0);
    Script("for i = 1, 20000 do elem.property(1, 'Update', function() end) "
           "sbx.graphics_func(function() end, 1) end collectgarbage()");
    // LUA_GCCOUNT is in kilobytes. The loop above sets 40000 hooks, and if each replaced one kept
    // its registry reference, memory would grow far beyond the 64 allowed here.
    EXPECT_LT(lua_gc(lua->luaState, LUA_GCCOUNT, 0), before + 64);
}

TEST_F(LuaElementsTest, UpdateHooksInSteppedFrames)
{
    for (int x = 100; x < 110; x++)
        AddDust(x, 100);
    Script("elem.property(elem.DEFAULT_PT_DUST, 'Update', function(i) sim_life = (sim_life or 0) + 1 end)");
    StepFrame();
    // The hook runs once for each particle of its type, so ten grains in one frame count to 10.
    EXPECT_EQ(Value("sim_life"), "10");

    // A before-hook answering true ends the step: DUST no longer falls.
    const int i = AddDust(300, 50);
    const float y = Sim().parts[i].y;
    Script("elem.property(1, 'Update', function() return true end, 2)");
    StepFrame();
    // An exact comparison is right here, since a particle whose step has ended must not move at
    // all.
    EXPECT_EQ(Sim().parts[i].y, y);
    // A number is no true: the step goes on and DUST falls.
    Script("elem.property(1, 'Update', function() return 1 end, 2)");
    StepFrame();
    EXPECT_GT(Sim().parts[i].y, y);

    // A replace-hook runs in place of the update; false removes hook and update.
    Script("calls = 0 elem.property(1, 'Update', function() calls = calls + 1 end, 1)");
    EXPECT_EQ(ElementUpdateHookModes[PT_DUST], UpdateHookReplace);
    StepFrame();
    // Eleven calls are the ten grains of the first row plus the one added at (300, 50).
    EXPECT_EQ(Value("calls"), "11");
    Script("elem.property(1, 'Update', false)");
    EXPECT_EQ(ElementUpdateHooks[PT_DUST], 0);
    EXPECT_EQ(Sim().elements[PT_DUST].Update, nullptr);
}

// Quartz cracking under a pressure jump while a script has disabled PQRT is removed;
// its free slot must keep linking the free list, or the second new particle after it
// lands on the live diamond in slot 5.
TEST_F(LuaElementsTest, QuartzCrackingIntoADisabledTypeSparesLiveParticles)
{
    Script("sbx.el.pqrt.enabled = 0 "
           "quartz = sim.partCreate(-3, 100, 100, elem.DEFAULT_PT_QRTZ) "
           "diamonds = {} "
           "for k = 1, 5 do diamonds[k] = sim.partCreate(-3, 200 + 2 * k, 200, elem.DEFAULT_PT_DMND) end "
           "sim.pressure(23, 23, 5, 5, 10)");
    // The rest of the test depends on these slots: the quartz is created first and gets 0, and the
    // diamonds follow in 1 to 5.
    EXPECT_EQ(Value("quartz, diamonds[5]"), "0, 5");
    StepFrame();
    // Slot 0 is empty after the frame and is handed out first. The next particle must get 6, the
    // first slot behind the diamonds, which shows that the list still leads on from slot 0.
    EXPECT_EQ(Value("sim.partID(100, 100), sim.partCreate(-1, 300, 300, elem.DEFAULT_PT_DUST), "
                    "sim.partCreate(-1, 302, 300, elem.DEFAULT_PT_DUST)"),
              "nil, 0, 6");
    for (int k = 1; k <= 5; k++)
    {
        const std::string diamond = "diamonds[" + std::to_string(k) + "]";
        // The type is read through the slot and the slot is looked up through the position, so a
        // diamond that was overwritten or lost from the position map is noticed. For k = 1 the
        // position is x = 202, as at its creation.
        EXPECT_EQ(Value("sim.partProperty(" + diamond + ", 'type') == elem.DEFAULT_PT_DMND, sim.partID(" +
                        std::to_string(200 + 2 * k) + ", 200) == " + diamond),
                  "true, true")
            << diamond;
    }
}

// Ceramic crumbling under suction does not end the step of the clay it turns into: the
// clay's after-hook runs in that frame.
TEST_F(LuaElementsTest, ClayFromCeramicRunsItsAfterHookInTheFrameItCrumbles)
{
    Script("clay_hooks = 0 "
           "elem.property(elem.DEFAULT_PT_CLST, 'Update', function() clay_hooks = clay_hooks + 1 end, 3) "
           "sim.partCreate(-3, 100, 100, elem.DEFAULT_PT_CRMC) "
           "sim.pressure(25, 25, -31)");
    // Only the particle loop runs, without the BeginFrame and EndFrame of StepFrame, so the hook
    // count comes from a single pass.
    Sim().UpdateParticleRange(0, NPART);
    EXPECT_EQ(Value("sim.partProperty(sim.partID(100, 100), 'type') == elem.DEFAULT_PT_CLST, clay_hooks"),
              "true, 1");
}

TEST_F(LuaElementsTest, AFailingHookIsLoggedOncePerParticleAndStays)
{
    AddDust(100, 100);
    AddDust(102, 100);
    Script("elem.property(1, 'Update', function() error('broken') end)");
    // Messages logged earlier would spoil the count below, so the log is emptied just before the
    // frames.
    Model().GetLog().clear();
    StepFrame();
    StepFrame();
    // Two particles failing in each of two frames give four entries, so an error neither removes
    // the hook nor silences it.
    EXPECT_EQ(Model().GetLog().size(), 4u);
    EXPECT_NE(Model().GetLog().front().find("broken"), std::string::npos);
    EXPECT_NE(ElementUpdateHooks[PT_DUST], 0);
}

TEST_F(LuaElementsTest, HooksSurviveLoadingDefaults)
{
    Script("elem.allocate('mod', 'a') elem.property(1, 'Update', function() end)");
    // Keeping the reference number shows afterwards that the very same hook is in place, not
    // merely some hook.
    const int hook = ElementUpdateHooks[PT_DUST];
    Script("elem.loadDefault()");
    EXPECT_EQ(ElementUpdateHooks[PT_DUST], hook);
    Expect({{"elem.MOD_PT_A, elem.DEFAULT_PT_DUST, elements == elem", "nil, 1, true"}});
    EXPECT_EQ(Sim().elements[255].Enabled, 0);
}

TEST_F(LuaElementsTest, GraphicsHookResults)
{
    // The results stand for the cache flag, pixelMode, colA, colR, colG and colB, followed by the
    // fire values, which are left out here.
    Script("elem.property(1, 'Graphics', function(i, r, g, b) return 1, nil, 200, 10, 'x', 30 end)");
    Particle part{};
    part.type = PT_DUST;
    // Each variable starts with a different number, so the comparison below tells which ones the
    // hook wrote.
    int pixelMode = 1, colA = 2, colR = 3, colG = 4, colB = 5, fireA = 6, fireR = 7, fireG = 8, fireB = 9;
    EXPECT_EQ(RunElementGraphicsScript(luaRenderer, &part, 0, 0, &pixelMode, &colA, &colR, &colG, &colB, &fireA,
                                       &fireR, &fireG, &fireB, 0),
              1);
    // The nil leaves pixelMode at 1 and the text 'x' leaves colG at 4, while 200, 10 and 30 are
    // taken. The missing fire values stay 6 to 9.
    EXPECT_EQ((std::vector<int>{pixelMode, colA, colR, colG, colB, fireA, fireR, fireG, fireB}),
              (std::vector<int>{1, 200, 10, 4, 30, 6, 7, 8, 9}));
    Script("elem.property(1, 'Graphics', function() error('bad') end)");
    EXPECT_EQ(RunElementGraphicsScript(luaRenderer, &part, 0, 0, &pixelMode, &colA, &colR, &colG, &colB, &fireA,
                                       &fireR, &fireG, &fireB, 0),
              0);
    // A failing hook answers 0 and writes nothing, so the 10 from the earlier call is still there.
    EXPECT_EQ(colR, 10);
    Script("elem.property(1, 'Graphics', false)");
    EXPECT_EQ(ElementGraphicsHooks[PT_DUST], 0);
    EXPECT_EQ(Sim().elements[PT_DUST].Graphics, nullptr);
}

// A rendered scene of script-coloured DUST with a step handler drawing over it, written
// as script-drawing.png for a person to look at.
TEST_F(LuaElementsTest, AGraphicsHookColoursTheFrameAndAStepHandlerDrawsOverIt)
{
    // DUST has no graphics function of its own; an allocated element has the default one.
    Script("paint = elem.allocate('script', 'paint')");
    const int paint = 255;
    for (int y = 200; y < 260; y++)
        for (int x = 200; x < 400; x++)
            Sim().CreatePart(-1, x, y, paint);
    Script("calls = 0 elem.property(paint, 'Graphics', function(i, r, g, b) calls = calls + 1 "
           "return 1, ren.PMODE_FLAT, 255, 40, 200, 90 end)");
    luaCanvas->Clear();
    luaRenderer->RenderSimulation();
    // The frame is stored row by row, so this index is the pixel at x = 300, y = 230, inside the
    // block of particles.
    EXPECT_EQ(luaCanvas->GetFrame()[230 * WINDOWW + 300], PixRGB(40, 200, 90));
    // Cached after the first particle asked for it.
    EXPECT_EQ(Value("calls"), "1");
    // The first result, 1, asks for caching. The loops above place 200 by 60 particles, yet the
    // hook ran once and the others took the stored colours.
    EXPECT_EQ(luaRenderer->graphicsCache[paint].ready, 1);

    Script("sbx.register_step(function() "
           "gfx.drawText(200, 180, 'Drawn by a script', 255, 255, 0) "
           "gfx.drawLine(100, 100, 600, 400, 255, 0, 0) "
           "gfx.drawRect(190, 190, 220, 80, 0, 128, 255) "
           "gfx.fillRect(450, 300, 80, 40, 255, 255, 255, 128) "
           "gfx.drawCircle(700, 250, 80, 40, 255, 0, 255) "
           "gfx.fillCircle(700, 400, 30, 60, 0, 255, 255, 200) end)");
    lua->DispatchStepEvent(0, 0);
    // This pixel lies on the top edge of the rectangle that starts at (190, 190). The next one is
    // the rightmost point of the circle, 700 + 80 = 780.
    EXPECT_EQ(luaCanvas->GetFrame()[190 * WINDOWW + 300], PixRGB(0, 128, 255));
    EXPECT_EQ(luaCanvas->GetFrame()[250 * WINDOWW + 780], PixRGB(255, 0, 255));
    const ImageBuffer frame = FramePart(luaCanvas->GetFrame(), 0, 0, WINDOWW, WINDOWH);
    WritePng(frame, "script-drawing.png");
}

TEST_F(LuaElementsTest, WithoutItsGraphicsFunctionAnElementLooksAsTheRendererDefault)
{
    Script("paint = elem.allocate('script', 'paint') elem.property(paint, 'Colour', 0x102030) "
           "elem.property(paint, 'Graphics', function() return 1, 1, 255, 1, 2, 3 end)");
    Sim().CreatePart(-1, 300, 230, 255);
    luaRenderer->RenderSimulation();
    EXPECT_EQ(luaCanvas->GetFrame()[230 * WINDOWW + 300], PixRGB(1, 2, 3));
    // A table with a single field changes that field alone: the colour set earlier is still there
    // when the element is drawn below.
    Script("elem.element(paint, {Graphics = false})");
    EXPECT_EQ(Sim().elements[255].Graphics, nullptr);
    EXPECT_EQ(ElementGraphicsHooks[255], 0);
    luaCanvas->Clear();
    // The first rendering cached the hook's colours, so the plain colour read next also shows that
    // removing the function discards the cached result.
    luaRenderer->RenderSimulation();
    const Pixel plain = luaCanvas->GetFrame()[230 * WINDOWW + 300];
    EXPECT_EQ(plain, PixRGB(0x10, 0x20, 0x30));
    // A hook without the element's own function is not consulted.
    Script("elem.property(paint, 'Graphics', function() return 1, 1, 255, 1, 2, 3 end)");
    luaCanvas->Clear();
    luaRenderer->RenderSimulation();
    EXPECT_EQ(luaCanvas->GetFrame()[230 * WINDOWW + 300], plain);
    EXPECT_NE(plain, PixRGB(1, 2, 3));
}

TEST_F(LuaElementsTest, WrongAndExtremeArgumentsNeverCrash)
{
    const char *lines[] = {
        "elem.allocate()", "elem.allocate({}, 'x')", "elem.allocate('a\\0b', 'c')", "elem.free()", "elem.free('x')",
        "elem.free(1e300)", "elem.free(0/0)", "elem.loadDefault(-2147483648)", "elem.loadDefault({})",
        "elem.element()", "elem.element(1, {Name = {}, Colour = 'red', Temperature = 1e400, HeatConduct = -1, "
        "MenuSection = 99, Update = 5, Graphics = 'x'})",
        "elem.property(1, 'Temperature', 0/0)", "elem.property(1, 'Update', print, 'x')",
        "elem.property(1, 'Update', 5, 2)", "elem.property(1, 'Graphics', {})", "elem.property(0/0, 'Name')",
        "elem.property(1, 'MenuSection', -5)", "elem.property(1, 'MenuSection', 2147483647)",
        "sbx.element()", "sbx.element({})", "sbx.element(1e300)", "sbx.element_func()", "sbx.element_func(print)",
        "sbx.element_func(print, 1, 'x')", "sbx.graphics_func(print, -1)", "sbx.graphics_func()",
        "fs.list(('x'):rep(100000))", "fs.copy(('y'):rep(5000), 'z')",
    };
    // Many of these lines fail and others are accepted, so their status is ignored; the test only
    // requires that the process survives them.
    for (const char *line : lines)
        lua->ExecuteCommand(line);
    // An element in no valid menu section goes into no menu.
    Script("elem.property(1, 'MenuSection', 99) elem.property(1, 'MenuSection', -1)");
    AddDust(100, 100);
    // The frame runs with whatever values the accepted lines left in DUST, so a bad one would do
    // its harm here.
    StepFrame();
    SUCCEED();
}
