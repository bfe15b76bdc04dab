// The Lua table `graphics`: drawing onto the shared frame and colour packing.
#include <cstdint>
#include <cstdlib>

#include "graphics/Canvas.h"
#include "simulation/SimulationConfig.h"
#include "scripting/LuaApiTables.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"

namespace
{
constexpr int FrameWidth = WINDOWW;
constexpr int FrameHeight = WINDOWH;

struct Colour
{
    int r, g, b, a;
};

// The optional colour components from the index on.
Colour ReadColour(lua_State *L, int index)
{
    // Shapes pass 5, so r, g, b and a are arguments 5 to 8; drawText passes 4 and takes them from
    // 4 to 7.
    return {LuaOptColour(L, index), LuaOptColour(L, index + 1), LuaOptColour(L, index + 2),
            LuaOptColour(L, index + 3)};
}

// The four plain integers before the colour of a shape.
struct Shape
{
    // The last two depend on the caller: rectangles hand them on as w and h, the circle functions
    // turn them into radii, and drawLine passes them unchanged, negative values included.
    int x, y, w, h;
    Colour colour;
};

Shape ReadShape(lua_State *L)
{
    return {LuaPlainInteger(L, 1), LuaPlainInteger(L, 2), LuaPlainInteger(L, 3), LuaPlainInteger(L, 4),
            ReadColour(L, 5)};
}

int drawText(lua_State *L)
{
    const int x = LuaPlainInteger(L, 1), y = LuaPlainInteger(L, 2);
    // A missing text becomes the empty string, so the call still goes through to the canvas.
    const char *text = LuaOptString(L, 3, "");
    const Colour c = ReadColour(L, 4);
    return LuaApiCall(L, [&] {
        luaCanvas->DrawText(x, y, text, c.r, c.g, c.b, c.a);
        return 0;
    });
}

int drawLine(lua_State *L)
{
    const Shape s = ReadShape(L);
    return LuaApiCall(L, [&] {
        luaCanvas->DrawLine(s.x, s.y, s.w, s.h, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
        return 0;
    });
}

int drawRect(lua_State *L)
{
    const Shape s = ReadShape(L);
    return LuaApiCall(L, [&] {
        luaCanvas->DrawRect(s.x, s.y, s.w, s.h, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
        return 0;
    });
}

int fillRect(lua_State *L)
{
    const Shape s = ReadShape(L);
    return LuaApiCall(L, [&] {
        luaCanvas->FillRect(s.x, s.y, s.w, s.h, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
        return 0;
    });
}

// Radii are taken by magnitude; INT_MIN has none, so it becomes the largest radius.
int Radius(int value)
{
    // Must come before std::abs, whose result for this value would overflow int and be undefined.
    if (value == INT32_MIN)
        return INT32_MAX;
    // For example -7 and 7 both give 7.
    return std::abs(value);
}

int drawCircle(lua_State *L)
{
    const Shape s = ReadShape(L);
    return LuaApiCall(L, [&] {
        // Both radii go through Radius, so w and h of -5 and 3 draw the same ellipse as 5 and 3.
        luaCanvas->DrawEllipse(s.x, s.y, Radius(s.w), Radius(s.h), s.colour.r, s.colour.g, s.colour.b,
                               s.colour.a);
        return 0;
    });
}

int fillCircle(lua_State *L)
{
    const Shape s = ReadShape(L);
    return LuaApiCall(L, [&] {
        luaCanvas->FillEllipse(s.x, s.y, Radius(s.w), Radius(s.h), s.colour.r, s.colour.g, s.colour.b,
                               s.colour.a);
        return 0;
    });
}

int textSize(lua_State *L)
{
    const char *text = LuaOptString(L, 1, "");
    int width = 0, height = 0;
    // TextSize fills both variables by reference; the script receives them as two results, width
    // first.
    Canvas::TextSize(text, width, height);
    lua_pushinteger(L, width);
    lua_pushinteger(L, height);
    return 2;
}

// Packed in unsigned 32 bits with neither masking nor clamping, read back signed.
int getHexColor(lua_State *L)
{
    // The casts let negative arguments wrap in a defined way instead of shifting signed values.
    const auto r = static_cast<std::uint32_t>(LuaPlainInteger(L, 1));
    const auto g = static_cast<std::uint32_t>(LuaPlainInteger(L, 2));
    const auto b = static_cast<std::uint32_t>(LuaPlainInteger(L, 3));
    // An absent alpha packs as 0, not as 255.
    const auto a = lua_gettop(L) >= 4 ? static_cast<std::uint32_t>(LuaPlainInteger(L, 4)) : 0u;
    // The parts are added, so an oversized one carries into its neighbour: g 256 gives 0x10000,
    // the same as r 1. With r 255, g 0, b 0 and a 255 the sum is 0xFFFF0000, pushed as -65536.
    lua_pushinteger(L, static_cast<std::int32_t>((a << 24) + (r << 16) + (g << 8) + b));
    return 1;
}

int getColors(lua_State *L)
{
    // The cast restores the bits of a negative packed value: -65536 becomes 0xFFFF0000 again and
    // yields 255, 0, 0, 255. The results come in the order r, g, b, a, matching the arguments of
    // getHexColor.
    const auto colour = static_cast<std::uint32_t>(LuaPlainInteger(L, 1));
    lua_pushinteger(L, (colour >> 16) & 0xFF);
    lua_pushinteger(L, (colour >> 8) & 0xFF);
    lua_pushinteger(L, colour & 0xFF);
    // An unsigned shift fills with zeros from above, so the top byte needs no mask.
    lua_pushinteger(L, colour >> 24);
    return 4;
}

const luaL_Reg functions[] = {
    {"drawText", drawText},       {"drawLine", drawLine},       {"drawRect", drawRect},
    {"fillRect", fillRect},       {"drawCircle", drawCircle},   {"fillCircle", fillCircle},
    {"textSize", textSize},       {"getHexColor", getHexColor}, {"getColors", getColors},
    {nullptr, nullptr},
};
} // namespace

void RegisterGraphicsTable(lua_State *L)
{
    // The table stays on top after registration. Each number pushed next lies above it, so
    // lua_setfield finds the table at -2 and pops the number; the table itself goes last.
    RegisterApiTable(L, "graphics", "gfx", functions);
    lua_pushinteger(L, FrameWidth);
    lua_setfield(L, -2, "WIDTH");
    lua_pushinteger(L, FrameHeight);
    lua_setfield(L, -2, "HEIGHT");
    lua_pop(L, 1);
}
