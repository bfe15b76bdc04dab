// The argument reads every Lua API function uses, on a bare Lua state.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "scripting/LuaArguments.h"

// Checks how Lua numbers and arguments become C++ values, first by calling the conversion directly
// and then through real Lua calls. For the second part each read is wrapped in a small C function,
// and `Call` runs it from a line of Lua text and returns its result or error as a string. Plain
// reads fall back to 0 or to no text, checked reads raise an error, and optional reads use their
// default only when the argument is absent or nil.
TEST(LuaArguments, IntegersRoundHalfToEvenAndKeepTheLow32Bits)
{
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Larger values wrap modulo
    // 2^32: 2^31 becomes the smallest int, and 2^32 + 5 becomes 5. 1e300 is a multiple of 2^32, so
    // its low bits are 0; NaN and the infinities also give 0. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int.
    const struct
    {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-1.5, -2},
        {-2.5, -2},
        {0.49, 0},
        {7.6, 8},
        {2147483648.0, -2147483647 - 1},
        {4294967296.0 + 5, 5},
        {-4294967296.0 - 3, -3},
        {1e300, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LuaNumberToInteger(c.value), c.expected) << c.value;
}

namespace
{
class LuaArgumentReads : public ::testing::Test
{
protected:
    // No standard libraries are opened, so argument texts can use only literals and operators.
    void SetUp() override { L = luaL_newstate(); }
    void TearDown() override { lua_close(L); }

    // Calls the reader as a Lua function with the arguments given as Lua text; the
    // reader's pushed results become the text of results or of the error.
    std::string Call(lua_CFunction reader, const std::string &arguments)
    {
        // The global name matters: Lua puts it into the argument errors that the tests compare.
        lua_pushcfunction(L, reader);
        lua_setglobal(L, "reader");
        const std::string chunk = "return reader(" + arguments + ")";
        // If loading fails, the call is skipped. Either way the error message is on top of the
        // stack, so one branch handles both.
        if (luaL_loadstring(L, chunk.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0)
        {
            std::string error = lua_tostring(L, -1);
            lua_pop(L, 1);
            return "error: " + error;
        }
        // The text is copied before the pop, because Lua owns the characters and may free them
        // once the value has left the stack.
        std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        return text;
    }

    lua_State *L = nullptr;
};
} // namespace

TEST_F(LuaArgumentReads, PlainReadsNeverFail)
{
    // These lambdas capture nothing, which is what lets them convert to a `lua_CFunction`; their
    // `L` is the parameter, not the fixture's member.
    auto plainInteger = [](lua_State *L) {
        lua_pushinteger(L, LuaPlainInteger(L, 1));
        return 1;
    };
    auto plainString = [](lua_State *L) {
        const char *text = LuaPlainString(L, 1);
        // The read gives a null pointer for a value that is neither string nor number, and the
        // marker text makes that visible.
        lua_pushstring(L, text ? text : "(no text)");
        return 1;
    };
    EXPECT_EQ(Call(plainInteger, "2.5"), "2");
    // A numeric string is converted first and then rounded like a number, so '3.5' gives 4.
    EXPECT_EQ(Call(plainInteger, "'3.5'"), "4");
    EXPECT_EQ(Call(plainInteger, "'abc'"), "0");
    EXPECT_EQ(Call(plainInteger, "{}"), "0");
    EXPECT_EQ(Call(plainInteger, "0/0"), "0");
    EXPECT_EQ(Call(plainString, "12"), "12");
    EXPECT_EQ(Call(plainString, "true"), "(no text)");
}

TEST_F(LuaArgumentReads, CheckedAndOptionalReadsRaiseTheStandardArgumentError)
{
    auto checkedInteger = [](lua_State *L) {
        lua_pushinteger(L, LuaCheckInteger(L, 1));
        return 1;
    };
    auto optionalInteger = [](lua_State *L) {
        lua_pushinteger(L, LuaOptInteger(L, 1, 17));
        return 1;
    };
    auto optionalString = [](lua_State *L) {
        lua_pushstring(L, LuaOptString(L, 1, "dust"));
        return 1;
    };
    auto colour = [](lua_State *L) {
        lua_pushinteger(L, LuaOptColour(L, 1));
        return 1;
    };
    EXPECT_EQ(Call(checkedInteger, "-1.5"), "-2");
    EXPECT_EQ(Call(checkedInteger, "2^32 + 5"), "5");
    EXPECT_EQ(Call(checkedInteger, "'x'"),
              "error: [string \"return reader('x')\"]:1: bad argument #1 to 'reader' (number expected, got string)");
    // A missing argument is reported as "no value".
    EXPECT_EQ(Call(checkedInteger, ""),
              "error: [string \"return reader()\"]:1: bad argument #1 to 'reader' (number expected, got no value)");
    EXPECT_EQ(Call(optionalInteger, ""), "17");
    EXPECT_EQ(Call(optionalInteger, "nil"), "17");
    EXPECT_EQ(Call(optionalInteger, "3.5"), "4");
    // The default does not cover a wrong type: a table still raises an error.
    EXPECT_NE(Call(optionalInteger, "{}").find("number expected, got table"), std::string::npos);
    EXPECT_EQ(Call(optionalString, ""), "dust");
    EXPECT_EQ(Call(optionalString, "'watr'"), "watr");
    // A colour part defaults to 255 and is clamped to 0 to 255 instead of wrapping: 300 gives 255,
    // not 44, and -4 gives 0.
    EXPECT_EQ(Call(colour, ""), "255");
    EXPECT_EQ(Call(colour, "300"), "255");
    EXPECT_EQ(Call(colour, "-4"), "0");
    EXPECT_EQ(Call(colour, "127.5"), "128");
}
