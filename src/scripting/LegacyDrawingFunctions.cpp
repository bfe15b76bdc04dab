// The functions of sbx that draw on the window's 1617 by 940 frame and measure text.
// Every argument is an optional integer; colour components default to 255 and are
// clamped to 0..255.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/Canvas.h"
#include "scripting/LegacyArguments.h"
#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/SimulationConfig.h"

namespace
{
struct Colour
{
    int r, g, b, a;
};

// Takes four arguments in a row from index; drawtext passes 4, so its colour is arguments 4 to 7.
Colour ReadColour(lua_State *L, int index)
{
    return {LuaOptColour(L, index), LuaOptColour(L, index + 1), LuaOptColour(L, index + 2),
            LuaOptColour(L, index + 3)};
}

// Takes 64 bits so that sums such as x + 1 can be tested without overflowing. The last pixel
// accepted is (1616,939).
bool OnFrame(std::int64_t x, std::int64_t y)
{
    return x >= 0 && x < WINDOWW && y >= 0 && y < WINDOWH;
}

// Returns an int so that callers can leave with a single return statement. The values are widened
// to match %lld, a format Lua's own luaL_error does not take.
int RaiseOffFrame(lua_State *L, std::int64_t x, std::int64_t y)
{
    return LegacyRaise(L, "Screen coordinates out of range (%lld,%lld)", (long long)x, (long long)y);
}

// Saturates instead of wrapping: a w of -2147483648 makes fillrect's width -2147483649, which
// becomes -2147483648 here.
int ToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

int LegacyDrawText(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const char *text = LuaOptString(L, 3, "");
    const Colour c = ReadColour(L, 4);
    // Just the starting point has to be on the frame; the extent of the text is not tested here.
    if (!OnFrame(x, y))
        return RaiseOffFrame(L, x, y);
    return LuaApiCall(L, [&] {
        luaCanvas->DrawText(x, y, text, c.r, c.g, c.b, c.a);
        return 0;
    });
}

int LegacyDrawPixel(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const Colour c = ReadColour(L, 3);
    if (!OnFrame(x, y))
        return RaiseOffFrame(L, x, y);
    luaCanvas->BlendPixel(x, y, c.r, c.g, c.b, c.a);
    return 0;
}

int LegacyDrawRect(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const int w = LuaOptInteger(L, 3, 10), h = LuaOptInteger(L, 4, 10);
    const Colour c = ReadColour(L, 5);
    if (!OnFrame(x, y))
        return RaiseOffFrame(L, x, y);
    // The outline covers w + 1 by h + 1 pixels, cut at the frame's right and bottom.
    std::int64_t width = std::int64_t(w) + 1, height = std::int64_t(h) + 1;
    // With x 1610 and w 10 the width is 11, and 1610 + 11 exceeds 1617, so it becomes 7: columns
    // 1610 to 1616.
    if (x + width > WINDOWW)
        width = WINDOWW - x;
    if (y + height > WINDOWH)
        height = WINDOWH - y;
    luaCanvas->DrawRect(x, y, ToInt(width), ToInt(height), c.r, c.g, c.b, c.a);
    return 0;
}

int LegacyFillRect(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    const int w = LuaOptInteger(L, 3, 10), h = LuaOptInteger(L, 4, 10);
    const Colour c = ReadColour(L, 5);
    // The fill starts one pixel inside the outline, and that corner is what gets tested: x -1
    // passes as 0, while x 1616 gives 1617 and is refused.
    const std::int64_t left = std::int64_t(x) + 1, top = std::int64_t(y) + 1;
    if (!OnFrame(left, top))
        return RaiseOffFrame(L, left, top);
    // The inside of drawrect's outline with the same arguments.
    std::int64_t width = std::int64_t(w) - 1, height = std::int64_t(h) - 1;
    // With x 1610 and w 10 the sum 1620 reaches 1618, so the width becomes 6: columns 1611 to
    // 1616. At w 7 the uncut width is already 6 and ends on the same column.
    if (std::int64_t(x) + w >= WINDOWW + 1)
        width = WINDOWW - 1 - x;
    if (std::int64_t(y) + h >= WINDOWH + 1)
        height = WINDOWH - 1 - y;
    luaCanvas->FillRect(int(left), int(top), ToInt(width), ToInt(height), c.r, c.g, c.b, c.a);
    return 0;
}

// Has no OnFrame test, unlike the other drawing functions here, so a line may start or end outside
// the frame.
int LegacyDrawLine(lua_State *L)
{
    int x1 = LuaOptInteger(L, 1, 0), y1 = LuaOptInteger(L, 2, 0);
    int x2 = LuaOptInteger(L, 3, 10), y2 = LuaOptInteger(L, 4, 10);
    const Colour c = ReadColour(L, 5);
    // The frame's line drawing bounds far-off ends itself.
    luaCanvas->DrawLine(x1, y1, x2, y2, c.r, c.g, c.b, c.a);
    return 0;
}

int LegacyTextWidth(lua_State *L)
{
    const char *text = LuaOptString(L, 1, "");
    lua_pushinteger(L, Canvas::TextWidth(text));
    return 1;
}
