// The Lua interpreter on a real game model: console lines, the environment it builds,
// the legacy fields of sbx and the start-up script.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "screens/game/Brush.h"
#include "screens/game/GameModel.h"
#include "screens/game/Tool.h"
#include "simulation/Simulation.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaControllerFixture.h"
#include "scripting/LuaScriptInterface.h"

// Drives the Lua interpreter through console lines and engine frames, then compares the status,
// the result text and the state of the game model behind it. Run pairs the status with the text
// GetLastError holds, and Eval builds on it for lines that must succeed, so a failing set-up line
// is reported with its message. Within a test, globals, an unfinished statement and the Lua stack
// carry over from one step to the next, so the order of the lines matters. The tests of running
// text, of built-in scripts and of panics bypass the console and work on a lua_State directly.
class LuaScriptInterfaceTest : public LuaControllerTest
{
protected:
    // One frame of the engine: the game window's tick, then its draw, which ends with
    // the controller's tick.
    static void Frame()
    {
        ui::Engine::Instance().Tick();
        ui::Engine::Instance().Draw();
    }
    // The status and the result text of one console line.
    std::pair<int, std::string> Run(const std::string &line)
    {
        // GetLastError holds the output of a successful line as well as the message of a failed
        // one, and the next line replaces it, so both are taken together here.
        const int status = lua->ExecuteCommand(line);
        return {status, lua->GetLastError()};
    }
    // The result text of a line that must succeed.
    std::string Eval(const std::string &line)
    {
        auto [status, text] = Run(line);
        // An ASSERT cannot stand in a function that returns a value, so after a failure the test
        // runs on with the error message as the result.
        EXPECT_EQ(status, 0) << line << ": " << text;
        return text;
    }
};

// The watchdog is Lua's count hook every 200 instructions; this fixture's interpreter
// runs without it, so that no test here meets its question however slow the machine.
TEST_F(LuaScriptInterfaceTest, TheWatchdogIsACountHookThatTestsOfOtherThingsTakeOff)
{
    lua_State *L = lua->luaState;
    EXPECT_EQ(lua_gethook(L), nullptr);
    EXPECT_EQ(lua_gethookmask(L), 0);
    // Switching on has to set the function, the mask and the count together, and switching off has
    // to clear the function and the mask again, back to the state checked first.
    SetScriptWatchdog(L, true);
    EXPECT_EQ(lua_gethook(L), ScriptWatchdogHook);
    EXPECT_EQ(lua_gethookmask(L), LUA_MASKCOUNT);
    EXPECT_EQ(lua_gethookcount(L), 200);
    SetScriptWatchdog(L, false);
    EXPECT_EQ(lua_gethook(L), nullptr);
    EXPECT_EQ(lua_gethookmask(L), 0);
}

TEST_F(LuaScriptInterfaceTest, ConsoleLines)
{
    // Status 0 is success, -1 a line that does not compile, whether unfinished ("...") or wrong,
    // and 2 Lua's run-time error. Each print gives one piece joined by "; ", with the returned
    // values last, so print('a', 2) return 3, 4 shows "a, 2; 3, 4". Output printed before an error
    // is dropped in favour of the message.
    const struct
    {
        const char *line;
        int status;
        const char *text;
    } cases[] = {
        {"1+1", 0, "2"},
        {"x = 5", 0, ""},
        {"return x", 0, "5"},
        {"return 1, 'a'", 0, "1, a"},
        {"return 7/2, 1e15, 2^31", 0, "3.5, 1e+15, 2147483648"},
        {"return nil, true, false", 0, "nil, true, false"},
        {"print('a') print('b')", 0, "a; b"},
        {"print('a', 2) return 3, 4", 0, "a, 2; 3, 4"},
        {"for i = 1, 3 do", -1, "..."},
        {"print(i) end", 0, "1; 2; 3"},
        {"print('dropped') foo()", 2, "console:1: attempt to call global 'foo' (a nil value)"},
        {"x = = 1", -1, "console:1: unexpected symbol near '='"},
        {"return 2 * 21", 0, "42"},
        {"error('raised')", 2, "console:1: raised"},
    };
    // The rows run in order on one interpreter and cannot be shuffled: "return x" needs the x = 5
    // before it, and "print(i) end" closes the loop that the row above left open.
    for (const auto &c : cases)
        EXPECT_EQ(Run(c.line), std::make_pair(c.status, std::string(c.text))) << c.line;
}

TEST_F(LuaScriptInterfaceTest, APrefixedLineGoesToTheCommandLanguageAndKeepsAPendingStatement)
{
    EXPECT_EQ(Run("for i = 1, 2 do"), std::make_pair(-1, std::string("...")));
    // This line falls between the two halves of the loop. It must answer by itself and leave the
    // open "for" alone, so that the next line completes it and prints 1 * 10 and 2 * 10.
    EXPECT_EQ(Run("!42"), std::make_pair(0, std::string("42")));
    EXPECT_EQ(Run("print(i * 10) end"), std::make_pair(0, std::string("10; 20")));
    // A syntax error inside the pending statement drops it.
    EXPECT_EQ(Run("if true then").second, "...");
    EXPECT_EQ(Run("x = = 1").first, -1);
    // Had the open "if" survived the syntax error, this line would have been joined to it and
    // could not answer 2.
    EXPECT_EQ(Run("1+1"), std::make_pair(0, std::string("2")));
}

TEST_F(LuaScriptInterfaceTest, TheEnvironment)
{
    EXPECT_EQ(lua->window, controller->GetView()) << "widgets go to the game window";
    EXPECT_EQ(Eval("return sim == simulation, ui == interface, ren == renderer, elem == elements, "
                   "gfx == graphics, fs == fileSystem, plat == platform"),
              "true, true, true, true, true, true, true");
    EXPECT_EQ(Eval("return type(simulation), type(platform)"), "table, table");
    // The bit functions return signed 32-bit numbers, so 1 shifted left by 31 comes back as
    // -2147483648 and not 2147483648. The band keeps 0x0F00, which is 3840.
    EXPECT_EQ(Eval("return bit.band(0xFF00, 0x0FF0), bit.tohex(255), bit.lshift(1, 31), bit.bxor(5, 3)"),
              "3840, 000000ff, -2147483648, 6");
    EXPECT_EQ(Eval("return sbx.version.major, sbx.version.minor, sbx.version.build, sbx.version.snapshot, "
                   "sbx.version.modid"),
              "92, 1, 332, 1, 4");
    EXPECT_EQ(Eval("return sbx.mousex, sbx.mousey"), "0, 0");
    // A table displays as its type and address, whatever its __tostring says.
    const std::string table = Eval("t = setmetatable({}, {__tostring = function() return 'hidden' end}) return t");
    // The address differs from run to run, so only the start of the text is compared; rfind with
    // position 0 matches nowhere but at the beginning.
    EXPECT_EQ(table.rfind("table: 0x", 0), 0u) << table;
}

// A table and its alias are one table, and an alias is a second name of one function:
// not even rawequal tells them apart.
TEST_F(LuaScriptInterfaceTest, AliasesAreTheSameTablesAndFunctions)
{
    struct Alias
    {
        const char *alias;
        const char *name;
        const char *type;
    };
    // The type is checked along with the identity because two missing names would both be nil, and
    // rawequal(nil, nil) is true.
    const Alias aliases[] = {
        {"sim", "simulation", "table"},
        {"ui", "interface", "table"},
        {"ren", "renderer", "table"},
        {"elem", "elements", "table"},
        {"gfx", "graphics", "table"},
        {"fs", "fileSystem", "table"},
        {"plat", "platform", "table"},
        {"print", "sbx.log", "function"},
        {"sbx.register_mouseevent", "sbx.register_mouseclick", "function"},
        {"sbx.unregister_mouseevent", "sbx.unregister_mouseclick", "function"},
        {"sbx.register_keyevent", "sbx.register_keypress", "function"},
        {"sbx.unregister_keyevent", "sbx.unregister_keypress", "function"},
        {"sbx.get_clipboard", "platform.clipboardCopy", "function"},
        {"sbx.set_clipboard", "platform.clipboardPaste", "function"},
        {"renderer.colorMode", "renderer.colourMode", "function"},
    };
    for (const Alias &a : aliases)
        EXPECT_EQ(
            Eval(std::string("return type(") + a.alias + "), rawequal(" + a.alias + ", " + a.name + ")"),
            std::string(a.type) + ", true")
            << a.alias << " and " << a.name;
}

TEST_F(LuaScriptInterfaceTest, SocketNeedsNoFiles)
{
    // With both search paths empty, require cannot load anything from disk, so the two modules
    // must already be known to the interpreter.
    EXPECT_EQ(Eval("package.path = '' package.cpath = '' "
                   "return require('socket') == socket, require('socket.core') == socket, "
                   "type(socket.tcp), type(socket.connect), type(socket.bind), type(socket.gettime)"),
              "true, true, function, function, function, function");
    // A loopback connection through the helper's bind and connect.
    EXPECT_EQ(Eval("local server = assert(socket.bind('127.0.0.1', 0)) "
                   "local _, port = server:getsockname() "
                   "local client = assert(socket.connect('127.0.0.1', port)) "
                   "local peer = assert(server:accept()) "
                   "client:send('ping\\n') local line = peer:receive('*l') "
                   "client:close() peer:close() server:close() return line"),
              "ping");
}

TEST_F(LuaScriptInterfaceTest, PrintOutsideTheConsoleGoesToTheLogAndStandardOutput)
{
    testing::internal::CaptureStdout();
    lua_State *L = lua->luaState;
    // luaL_dostring runs the chunk without going through ExecuteCommand, so print has no console
    // line to add its text to.
    ASSERT_EQ(luaL_dostring(L, "print(1, nil, true) print({}) print()"), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    const auto log = Model().GetLog();
    // The log lists the newest entry first: index 2 is the first print and index 0 the last one,
    // which has no arguments and still makes an empty entry.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "1, nil, true");
    EXPECT_EQ(log[1].rfind("table: 0x", 0), 0u) << log[1];
    EXPECT_EQ(log[0], "");
    // The table's address is not known beforehand, so its line is taken from the log. The last
    // newline is the whole output of the empty print.
    EXPECT_EQ(out, "1, nil, true\n" + log[1] + "\n\n");
}

TEST_F(LuaScriptInterfaceTest, TheLegacyFields)
{
    EXPECT_EQ(Eval("return sbx.selectedl, sbx.selectedr"),
              Model().GetActiveTool(0)->GetIdentifier() + ", " + Model().GetActiveTool(1)->GetIdentifier());
    EXPECT_EQ(Eval("return sbx.selectedl"), "DEFAULT_PT_DUST");
    // rawget skips the metatable, so nil means that these values are supplied on access and not
    // stored in sbx.
    EXPECT_EQ(Eval("return rawget(sbx, 'selectedl'), rawget(sbx, 'brushx')"), "nil, nil");

    Eval("sbx.selectedl = 'DEFAULT_PT_WATR'");
    EXPECT_EQ(Model().GetActiveTool(0)->GetIdentifier(), "DEFAULT_PT_WATR");
    // The game view tells the interpreter of the model's new tool; here by hand.
    controller->ActiveToolChanged(0, Model().GetActiveTool(0));
    EXPECT_EQ(Eval("return sbx.selectedl"), "DEFAULT_PT_WATR");
    Eval("sbx.selectedreplace = 'DEFAULT_PT_METL'");
    EXPECT_EQ(Model().GetActiveTool(3)->GetIdentifier(), "DEFAULT_PT_METL");
    // The simulation keeps the replace tool's ID in a field of its own, which has to follow slot 3
    // or the two would disagree.
    EXPECT_EQ(Model().GetSimulation()->replaceModeSelected, Model().GetActiveTool(3)->GetToolID());
    EXPECT_EQ(Run("sbx.selectedr = 'NOPE'"),
              std::make_pair(2, std::string("console:1: Invalid tool identifier: NOPE")));
    // A refused identifier must not leave slot 1 empty: the tool that was there stays and can
    // still be read by name.
    EXPECT_NE(Model().GetActiveTool(1), nullptr);
    EXPECT_EQ(Eval("return sbx.selectedr"), Model().GetActiveTool(1)->GetIdentifier());

    // Unequal radii show which axis an assignment touches: brushx = 10 turns (4, 6) into (10, 6),
    // and brushy = 2.5 then gives (10, 2), as the radius is a whole number.
    Model().GetBrush()->SetRadius(ui::Point(4, 6));
    EXPECT_EQ(Eval("sbx.brushx = 10 return sbx.brushx, sbx.brushy"), "10, 6");
    EXPECT_EQ(Model().GetBrush()->GetRadius(), ui::Point(10, 6));
    EXPECT_EQ(Eval("sbx.brushy = 2.5 return sbx.brushx, sbx.brushy"), "10, 2");
    EXPECT_EQ(Eval("sbx.brushID = 1 return sbx.brushID"), "1");
    EXPECT_EQ(Model().GetBrushID(), 1);
    // An assignment reaches __newindex as table, key and value, so a bad value is argument 3.
    EXPECT_NE(Run("sbx.brushx = 'wide'").second.find("bad argument #3"), std::string::npos);

    // Other keys are stored in the table itself.
    EXPECT_EQ(Eval("sbx.custom = 7 return rawget(sbx, 'custom'), sbx.custom"), "7, 7");
}

TEST_F(LuaScriptInterfaceTest, TheSetUpTableOutlivesTheGlobal)
{
    Eval("kept = sbx sbx = nil");
    // The step event still has to update the table once no global leads to it, so the interpreter
    // cannot rely on looking up the name sbx.
    lua->DispatchStepEvent(12, 34);
    EXPECT_EQ(Eval("return kept.mousex, kept.mousey"), "12, 34");
}

TEST_F(LuaScriptInterfaceTest, AutorunRunsOnTheFirstFramePrintingThenLoggedAsLoaded)
{
    TempFolder::Write("autorun.lua", "print('hi')\n");
    testing::internal::CaptureStdout();
    Frame();
    // The second frame is there to show that the script does not run again.
    Frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hi\n");
    EXPECT_EQ(Model().GetLog(), (std::deque<std::string>{"Loaded autorun.lua", "hi"})) << "once, and the notice last";
}

TEST_F(LuaScriptInterfaceTest, AutorunErrorsAreLoggedAndTheGameRunsOn)
{
    TempFolder::Write("autorun.lua", "error('boom')\n");
    testing::internal::CaptureStdout();
    Frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "autorun.lua:1: boom\n");
    // There is a single entry because a script that fails gets no "Loaded autorun.lua" notice.
    EXPECT_EQ(Model().GetLog(), (std::deque<std::string>{"autorun.lua:1: boom"}));
    // A particle made after the failure has to show up in the simulation's count and in the
    // scripts' NUM_PARTS, so the frame still does both jobs.
    Model().GetSimulation()->CreatePart(-1, 100, 100, 1);
    Frame();
    EXPECT_EQ(Model().GetSimulation()->liveParticleCount, 1);
    EXPECT_EQ(Eval("return simulation.NUM_PARTS"), "1");
}

TEST_F(LuaScriptInterfaceTest, WithoutAnAutorunFileNothingIsLogged)
{
    Frame();
    EXPECT_TRUE(Model().GetLog().empty());
}

TEST_F(LuaScriptInterfaceTest, RunningTextAndReadingItsErrors)
{
    lua_State *L = lua->luaState;
    const int top = lua_gettop(L);
    ASSERT_EQ(top, 0) << "set-up leaves nothing on the stack";
    // The stack is empty here, so there is no error value to read and a fixed text stands in for
    // it.
    EXPECT_EQ(FetchLuaError(), "failed to execute");
    EXPECT_EQ(RunLuaString("ran = 1 + 1"), 0);
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_NE(RunLuaString("error('at run time')"), 0);
    EXPECT_EQ(FetchLuaError(), "[string \"error('at run time')\"]:1: at run time");
    EXPECT_EQ(lua_gettop(L), top + 1) << "the error value stays for the caller";
    // FetchLuaError reads the error value without removing it, so each failed run needs a pop of
    // its own or the stack keeps growing.
    lua_pop(L, 1);
    EXPECT_NE(RunLuaString("x = = 1"), 0);
    // Text run this way is named after itself in messages, unlike console lines, which are
    // reported as "console:1".
    EXPECT_EQ(FetchLuaError(), "[string \"x = = 1\"]:1: unexpected symbol near '='");
    lua_pop(L, 1);

    // A missing value is an argument error.
    lua_pushcfunction(L, [](lua_State *L) { return LuaValueAtToString(L, 3); });
    // One argument is passed to a function that asks for its third, so the index lies past the top
    // of the stack, which Lua tells apart from a nil. The '?' appears because a function called
    // from C has no name.
    lua_pushinteger(L, 1);
    EXPECT_NE(lua_pcall(L, 1, 1, 0), 0);
    EXPECT_EQ(FetchLuaError(), "bad argument #3 to '?' (value expected)");
    lua_pop(L, 1);
}

TEST_F(LuaScriptInterfaceTest, AFailingBuiltInScriptIsAFatalError)
{
    lua_State *L = lua->luaState;
    // The error sits on the second line so that the line number in the message is checked too.
    const std::string broken = "local x = 1\nerror('broken')";
    try
    {
        // A leading @ marks a chunk name as a file name, and Lua leaves it out of messages.
        RunBuiltinScript(L, broken.data(), broken.size(), "@builtin socket.lua");
        ADD_FAILURE() << "no throw";
    }
    catch (const std::runtime_error &error)
    {
        EXPECT_STREQ(error.what(), "Unprotected lua panic: builtin socket.lua:2: broken");
    }
    // The exception must not leave the chunk or its error value behind on the stack.
    EXPECT_EQ(lua_gettop(L), 0);
    EXPECT_EQ(Eval("return 1"), "1") << "the state stays usable";
}

TEST(LuaPanic, AnErrorOutsideEveryProtectedCallThrowsForTheCrashScreen)
{
    lua_State *L = luaL_newstate();
    // When a panic handler returns, Lua ends the process, so throwing is the handler's way to keep
    // control.
    lua_atpanic(L, LuaPanicHandler);
    // Strings and numbers can be turned into text. A table cannot, and its message then ends after
    // the colon and the space.
    const struct
    {
        void (*push)(lua_State *);
        const char *what;
    } cases[] = {
        {[](lua_State *L) { lua_pushstring(L, "unprotected"); }, "Unprotected lua panic: unprotected"},
        {[](lua_State *L) { lua_pushnumber(L, 2.5); }, "Unprotected lua panic: 2.5"},
        {[](lua_State *L) { lua_newtable(L); }, "Unprotected lua panic: "},
    };
    for (const auto &c : cases)
    {
        c.push(L);
        try
        {
            // No protected call surrounds this one, so the value on top of the stack goes to the
            // panic handler.
            lua_error(L);
            ADD_FAILURE() << "no throw for " << c.what;
        }
        catch (const std::runtime_error &error)
        {
            EXPECT_STREQ(error.what(), c.what);
        }
        // Emptying the stack gives the next case a clean start, whatever the throw left there.
        lua_settop(L, 0);
    }
    lua_close(L);
}
