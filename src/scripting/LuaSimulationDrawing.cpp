// The drawing functions of the Lua table `simulation`: particles, walls, simulation
// tools and decoration by brush, line, box and flood; clearing and resets; the brush
// shape iterator.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "client/Client.h"
#include "common/Colour.h"
#include "graphics/LineClip.h"
#include "screens/game/Brush.h"
#include "screens/game/GameModel.h"
#include "screens/game/Tool.h"
#include "scripting/LuaArguments.h"
#include "scripting/LuaScriptHelpers.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/LuaSimulationFunctions.h"
#include "simulation/Air.h"
#include "simulation/Simulation.h"

namespace
{
// Wall ids run from 0 to 17. CheckWall refuses everything else, so a further wall type stays out
// of reach of scripts until this count grows.
constexpr int WallTypeCount = 18;
constexpr int DefaultWall = 8;
// LuaFloodWalls answers 0 for this wall without flooding; the brush, line and box forms still
// accept it.
constexpr int StreamlineWall = 4;
// Types scripts may draw with: the element numbers and the core's one special type.
constexpr int HighestDrawType = 256;
// The largest brush radius whose bitmap the borrowed brush may allocate.
constexpr std::int64_t MaxBrushCells = 1 << 26;

// Gives the particle functions their fallback type: the id of the tool in slot 0, or 0 when the
// slot is empty. Callers do not put this value through DrawableType; they test only a type that
// the script passed itself.
int DefaultType()
{
    Tool *tool = luaModel->GetActiveTool(0);
    return tool ? tool->GetToolID() : 0;
}

// Both bounds are inclusive, so 256 passes and 257 does not. Callers answer false by drawing
// nothing, not by raising a Lua error.
bool DrawableType(int type)
{
    return type >= 0 && type <= HighestDrawType;
}

// The brush of the index with the radius (rx, ry) for the length of one operation;
// the destructor gives it its own radius back.
class BorrowedBrush
{
public:
    BorrowedBrush(Brush *brush, ui::Point radius) : brush(brush), saved(brush->GetRadius())
    {
        try
        {
            brush->SetRadius(radius);
        }
        catch (...)
        {
            // A constructor that throws gets no destructor call, so the old radius has to be put
            // back here before the exception travels on.
            brush->SetRadius(saved);
            throw;
        }
    }
    ~BorrowedBrush() { brush->SetRadius(saved); }
    // A copy would restore the radius a second time, possibly over one that a later borrower had
    // set.
    BorrowedBrush(const BorrowedBrush &) = delete;
    BorrowedBrush &operator=(const BorrowedBrush &) = delete;
    Brush *operator->() const { return brush; }
    Brush *get() const { return brush; }

private:
    Brush *brush;
    ui::Point saved;
};

// Raises the brush errors; the brush of the index otherwise. Argument reads are done.
Brush *CheckedBrush(lua_State *L, int index, int rx, int ry)
{
    // No C++ object may be alive when a Lua error jumps out: the list copy ends first.
    Brush *brush = nullptr;
    {
        const std::vector<Brush *> brushes = luaModel->GetBrushList();
        if (index >= 0 && index < int(brushes.size()))
            brush = brushes[index];
    }
    if (!brush)
        luaL_error(L, "Invalid brush id '%d'", index);
    // A radius r spans 2r + 1 cells, so 5 gives 11. The sum is done in 64 bits because a large int
    // radius would overflow, and a negative radius counts as 0.
    const std::int64_t width = 2 * std::int64_t(std::max(rx, 0)) + 1;
    const std::int64_t height = 2 * std::int64_t(std::max(ry, 0)) + 1;
    // Dividing avoids a product that could overflow even 64 bits. Radius 4095 both ways is 8191
    // wide against 67108864 / 8191 = 8193 and passes; radius 4096 is 8193 wide against 8191 and is
    // refused.
    if (width > MaxBrushCells / height)
        luaL_error(L, "Brush radius too large (%d, %d)", rx, ry);
    return brush;
}

// The error leaves the caller by a jump, so this runs before LuaApiCall, while no C++ object with
// a destructor is alive in the caller.
void CheckWall(lua_State *L, int wall)
{
    if (wall < 0 || wall >= WallTypeCount)
        luaL_error(L, "Unrecognised wall id '%d'", wall);
}

// The count doubles as a tool id: one past the last entry of the list stands for the wind tool,
// which LuaToolLine draws by another route.
int ToolCount()
{
    return int(luaSimulation->tools.size());
}

void CheckTool(lua_State *L, int tool)
{
    // The upper bound lets ToolCount() itself through. With 10 tools, ids 0 to 9 are list entries,
    // 10 is wind and 11 raises the error.
    if (tool < 0 || tool > ToolCount())
        luaL_error(L, "Invalid tool id '%d'", tool);
}

// A line segment in 64-bit coordinates.
struct Segment
{
    std::int64_t x1, y1, x2, y2;
};

// Cuts a segment down to the stretch whose brush of the reach can touch the area, so
// that far-off ends cost no work; false when no stretch can. A segment whose ends lie
// within the reach of the area is kept exactly as given.
bool ClipToReach(Segment &s, std::int64_t reach)
{
    // The area grows by the reach on every side. With a reach of 11, x may run from -11 to XRES +
    // 10.
    const double left = -double(reach), top = -double(reach);
    const double right = double(XRES - 1 + reach), bottom = double(YRES - 1 + reach);
    auto inside = [&](std::int64_t x, std::int64_t y) { return x >= left && x <= right && y >= top && y <= bottom; };
    if (inside(s.x1, s.y1) && inside(s.x2, s.y2))
        return true;
    return ClipSegment(s.x1, s.y1, s.x2, s.y2, left, top, right, bottom);
}

// Reads the two points of a line form, clipped for a brush of the radius.
bool LineInReach(int x1, int y1, int x2, int y2, int rx, int ry, Segment &segment)
{
    segment = {x1, y1, x2, y2};
    // One margin serves both axes because the sum is no smaller than either radius: radii 5 and 5
    // give 11. It is formed in 64 bits since the wall functions set no upper limit on their radii.
    return ClipToReach(segment, std::int64_t(std::max(rx, 0)) + std::max(ry, 0) + 1);
}

// Sorts tool ids for the brush and box forms: 0 for wind, which they answer without drawing, 1 for
// an entry of the tool list, and a Lua error for the rest.
int CheckedStrengthTool(lua_State *L, int tool)
{
    if (tool == ToolCount())
        return 0;
    CheckTool(L, tool);
    return 1;
}

// Packs alpha, red, green and blue from the top byte down, so opaque red becomes 0xFFFF0000.
// Widening to unsigned before the shift keeps an alpha of 128 or more out of the sign bit of an
// int. LuaDecoColour unpacks in the same order, so the two must change together.
std::uint32_t PackColour(ui::Colour colour)
{
    return (std::uint32_t(colour.Alpha) << 24) | (std::uint32_t(colour.Red) << 16) |
           (std::uint32_t(colour.Green) << 8) | std::uint32_t(colour.Blue);
}

// Upvalues of the brush iterator.
enum BrushUpvalue
{
    // Upvalue slots count from 1 and follow the order in which LuaBrush pushes the values. Adding
    // or moving a slot means changing those pushes, and the count given to lua_pushcclosure, as
    // well.
    BrushX = 1,
    BrushY,
    BrushRx,
    BrushRy,
    BrushWidth,
    BrushHeight,
    BrushI,
    BrushJ,
    BrushBitmap,
};

std::int64_t BrushUpvalue64(lua_State *L, int slot)
{
    return std::int64_t(lua_tonumber(L, lua_upvalueindex(slot)));
}

// The step function of a generic for loop in Lua. It resumes the scan at the saved column and row,
// and returns the next set pixel that lies inside the area. The position lives in the closure, so
// the arguments Lua passes are ignored and iterators from separate LuaBrush calls do not disturb
// each other.
int NextBrushPixel(lua_State *L)
{
    const std::int64_t x = BrushUpvalue64(L, BrushX), y = BrushUpvalue64(L, BrushY);
    const std::int64_t rx = BrushUpvalue64(L, BrushRx), ry = BrushUpvalue64(L, BrushRy);
    const std::int64_t width = BrushUpvalue64(L, BrushWidth), height = BrushUpvalue64(L, BrushHeight);
    std::int64_t i = BrushUpvalue64(L, BrushI), j = BrushUpvalue64(L, BrushJ);
    const auto *bitmap = static_cast<const unsigned char *>(lua_touserdata(L, lua_upvalueindex(BrushBitmap)));
    // The column goes back to 0 only when the scan moves down a row, so the first row continues
    // from the saved column.
    for (; j < height; ++j, i = 0)
        for (; i < width; ++i)
        {
            // The bitmap is stored row by row: in a brush 11 wide, column 3 of row 2 is byte 25.
            if (!bitmap[j * width + i])
                continue;
            // Cell (rx, ry) of the bitmap falls on (x, y). With x = 10 and rx = 2, columns 0 to 4
            // give 8 to 12. The 64-bit sums hold even when the centre is near the int limits.
            const std::int64_t px = x - rx + i, py = y - ry + j;
            // A pixel off the area is skipped and does not end the scan, since later ones may lie
            // inside again.
            if (px < 0 || px >= XRES || py < 0 || py >= YRES)
                continue;
            // The saved column is the one after this pixel, or the same pixel would come back
            // forever. It may equal the width; the next call then leaves the inner loop at once
            // and starts row j + 1.
            lua_pushnumber(L, lua_Number(i + 1));
            lua_replace(L, lua_upvalueindex(BrushI));
            lua_pushnumber(L, lua_Number(j));
            lua_replace(L, lua_upvalueindex(BrushJ));
            lua_pushnumber(L, lua_Number(px));
            lua_pushnumber(L, lua_Number(py));
            return 2;
        }
    // Parking the row at the height makes further calls find nothing too. Returning no values
    // reads as nil in Lua, which ends the loop.
    lua_pushnumber(L, lua_Number(height));
    lua_replace(L, lua_upvalueindex(BrushJ));
    return 0;
}
} // namespace

// Shows the order the drawing functions keep: arguments are read and checked first, because a Lua
// error jumps out, and only then does the simulation work run inside LuaApiCall. The script gets
// the result of CreatePartsBrush, or 0 when it passed a type that cannot be drawn.
int LuaCreateParts(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, -1), y = LuaOptInteger(L, 2, -1);
    const int rx = LuaOptInteger(L, 3, 5), ry = LuaOptInteger(L, 4, 5);
    const int type = LuaOptInteger(L, 5, DefaultType());
    const int brushIndex = LuaOptInteger(L, 6, 0);
    const int flags = LuaOptInteger(L, 7, luaSimulation->replaceModeFlags);
    // An argument of nil counts as left out, just as it does for the default above.
    const bool explicitType = !lua_isnoneornil(L, 5);
    Brush *brush = CheckedBrush(L, brushIndex, rx, ry);
    return LuaApiCall(L, [&] {
        int result = 0;
        if (!explicitType || DrawableType(type))
        {
            // The inner scope gives the brush its own radius back before the result is pushed.
            BorrowedBrush borrowed(brush, ui::Point(rx, ry));
            result = luaSimulation->CreatePartsBrush(x, y, type, borrowed.get(), flags);
        }
        lua_pushinteger(L, result);
        return 1;
    });
}

int LuaCreateLine(lua_State *L)
{
    const int x1 = LuaOptInteger(L, 1, -1), y1 = LuaOptInteger(L, 2, -1);
    const int x2 = LuaOptInteger(L, 3, -1), y2 = LuaOptInteger(L, 4, -1);
    const int rx = LuaOptInteger(L, 5, 5), ry = LuaOptInteger(L, 6, 5);
    const int type = LuaOptInteger(L, 7, DefaultType());
    const int brushIndex = LuaOptInteger(L, 8, 0);
    const int flags = LuaOptInteger(L, 9, luaSimulation->replaceModeFlags);
    const bool explicitType = !lua_isnoneornil(L, 7);
    Brush *brush = CheckedBrush(L, brushIndex, rx, ry);
    return LuaApiCall(L, [&] {
        Segment s;
        // A type that cannot be drawn and a line that stays out of reach both end quietly, with no
        // Lua error and nothing drawn.
        if ((!explicitType || DrawableType(type)) && LineInReach(x1, y1, x2, y2, rx, ry, s))
        {
            BorrowedBrush borrowed(brush, ui::Point(rx, ry));
            // The casts lose nothing: clipping only shortens a segment whose ends came from int
            // arguments.
            luaSimulation->CreatePartLineBrush(int(s.x1), int(s.y1), int(s.x2), int(s.y2), type, borrowed.get(),
                                               flags);
        }
        return 0;
    });
}

// Takes no brush and does no clipping; the corners go to CreatePartBox as the script gave them.
int LuaCreateBox(lua_State *L)
{
    const int x1 = LuaOptInteger(L, 1, -1), y1 = LuaOptInteger(L, 2, -1);
    const int x2 = LuaOptInteger(L, 3, -1), y2 = LuaOptInteger(L, 4, -1);
    const int type = LuaOptInteger(L, 5, DefaultType());
    const int flags = LuaOptInteger(L, 6, luaSimulation->replaceModeFlags);
    const bool explicitType = !lua_isnoneornil(L, 5);
    return LuaApiCall(L, [&] {
        if (!explicitType || DrawableType(type))
            luaSimulation->CreatePartBox(x1, y1, x2, y2, type, flags);
        return 0;
    });
}

int LuaFloodParts(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, -1), y = LuaOptInteger(L, 2, -1);
    const int type = LuaOptInteger(L, 3, DefaultType());
    const int match = LuaOptInteger(L, 4, -1);
    const int flags = LuaOptInteger(L, 5, luaSimulation->replaceModeFlags);
    const bool explicitType = !lua_isnoneornil(L, 3);
    return LuaApiCall(L, [&] {
        int result = 0;
        // A match of -1, the default, is handed on as it is. Any other match must be a drawable
        // type, or the answer is 0 without a flood.
        if ((!explicitType || DrawableType(type)) && (match == -1 || DrawableType(match)))
            result = luaSimulation->FloodParts(x, y, type, match, flags);
        lua_pushinteger(L, result);
        return 1;
    });
}

// In contrast to a bad particle type, a bad wall id raises a Lua error. The radii default to 0
// here, not 5, and no brush is passed, so the radii alone give the extent.
int LuaCreateWalls(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, -1), y = LuaOptInteger(L, 2, -1);
    const int rx = LuaOptInteger(L, 3, 0), ry = LuaOptInteger(L, 4, 0);
    const int wall = LuaOptInteger(L, 5, DefaultWall);
    CheckWall(L, wall);
    return LuaApiCall(L, [&] {
        lua_pushinteger(L, luaSimulation->DrawWalls(x, y, rx, ry, wall, nullptr));
        return 1;
    });
}

int LuaCreateWallLine(lua_State *L)
{
    const int x1 = LuaOptInteger(L, 1, -1), y1 = LuaOptInteger(L, 2, -1);
    const int x2 = LuaOptInteger(L, 3, -1), y2 = LuaOptInteger(L, 4, -1);
    const int rx = LuaOptInteger(L, 5, 0), ry = LuaOptInteger(L, 6, 0);
    const int wall = LuaOptInteger(L, 7, DefaultWall);
    CheckWall(L, wall);
    return LuaApiCall(L, [&] {
        Segment s;
        // The radii go on to DrawWallLine unchanged; clipping uses them only to judge how far from
        // the area a line still matters.
        if (LineInReach(x1, y1, x2, y2, rx, ry, s))
            luaSimulation->DrawWallLine(int(s.x1), int(s.y1), int(s.x2), int(s.y2), rx, ry, wall, nullptr);
        return 0;
    });
}

int LuaCreateWallBox(lua_State *L)
{
    const int x1 = LuaOptInteger(L, 1, -1), y1 = LuaOptInteger(L, 2, -1);
    const int x2 = LuaOptInteger(L, 3, -1), y2 = LuaOptInteger(L, 4, -1);
    const int wall = LuaOptInteger(L, 5, DefaultWall);
    CheckWall(L, wall);
    return LuaApiCall(L, [&] {
        luaSimulation->DrawWallBox(x1, y1, x2, y2, wall);
        return 0;
    });
}

int LuaFloodWalls(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, -1), y = LuaOptInteger(L, 2, -1);
    const int wall = LuaOptInteger(L, 3, DefaultWall);
    const int match = LuaOptInteger(L, 4, -1);
    CheckWall(L, wall);
    return LuaApiCall(L, [&] {
        // The streamline wall has passed CheckWall as a valid id, so it is singled out here and
        // reports 0.
        lua_pushinteger(L, wall == StreamlineWall ? 0 : luaSimulation->FloodWalls(x, y, wall, match));
        return 1;
    });
}

int LuaToolBrush(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, -1), y = LuaOptInteger(L, 2, -1);
    const int rx = LuaOptInteger(L, 3, 5), ry = LuaOptInteger(L, 4, 5);
    const int tool = LuaOptInteger(L, 5, 0);
    const int brushIndex = LuaOptInteger(L, 6, 0);
    const float strength = float(LuaOptNumber(L, 7, 1.0));
    // Wind is answered before the brush is looked up, so a bad brush index given along with it
    // raises no error.
    if (!CheckedStrengthTool(L, tool))
    {
        lua_pushinteger(L, 0);
        return 1;
    }
    Brush *brush = CheckedBrush(L, brushIndex, rx, ry);
    return LuaApiCall(L, [&] {
        BorrowedBrush borrowed(brush, ui::Point(rx, ry));
        lua_pushinteger(L, luaSimulation->ApplyToolBrush(x, y, tool, borrowed.get(), strength));
        return 1;
    });
}

int LuaToolLine(lua_State *L)
{
    const int x1 = LuaOptInteger(L, 1, -1), y1 = LuaOptInteger(L, 2, -1);
    const int x2 = LuaOptInteger(L, 3, -1), y2 = LuaOptInteger(L, 4, -1);
    const int rx = LuaOptInteger(L, 5, 5), ry = LuaOptInteger(L, 6, 5);
    const int tool = LuaOptInteger(L, 7, 0);
    const int brushIndex = LuaOptInteger(L, 8, 0);
    const float strength = float(LuaOptNumber(L, 9, 1.0));
    // CheckTool is called directly, since the line form can draw wind and must not turn its id
    // away as the brush and box forms do.
    CheckTool(L, tool);
    Brush *brush = CheckedBrush(L, brushIndex, rx, ry);
    return LuaApiCall(L, [&] {
        Segment s;
        // A line out of reach leaves before the brush is borrowed, so its radius is not touched.
        if (!LineInReach(x1, y1, x2, y2, rx, ry, s))
            return 0;
        BorrowedBrush borrowed(brush, ui::Point(rx, ry));
        const ui::Point from(int(s.x1), int(s.y1)), to(int(s.x2), int(s.y2));
        if (tool == ToolCount())
        {
            // The wind id lies one past the end of the simulation's tool list and cannot index it,
            // so the tool is fetched from the model by its identifier. If the model has none,
            // nothing is drawn.
            Tool *wind = luaModel->GetToolFromIdentifier("DEFAULT_UI_WIND");
            if (wind)
            {
                const float saved = wind->GetStrength();
                wind->SetStrength(strength);
                wind->DrawLine(luaSimulation, borrowed.get(), from, to, false);
                wind->SetStrength(saved);
            }
        }
        else
            luaSimulation->ApplyToolLine(from.X, from.Y, to.X, to.Y, tool, borrowed.get(), strength);
        return 0;
    });
}

int LuaToolBox(lua_State *L)
{
    const int x1 = LuaOptInteger(L, 1, -1), y1 = LuaOptInteger(L, 2, -1);
    const int x2 = LuaOptInteger(L, 3, -1), y2 = LuaOptInteger(L, 4, -1);
    const int tool = LuaOptInteger(L, 5, 0);
    const float strength = float(LuaOptNumber(L, 6, 1.0));
    // Wind has no box form: its id yields 0 here, before the simulation is called.
    if (!CheckedStrengthTool(L, tool))
    {
        lua_pushinteger(L, 0);
        return 1;
    }
    return LuaApiCall(L, [&] {
        luaSimulation->ApplyToolBox(x1, y1, x2, y2, tool, strength);
        return 0;
    });
}

int LuaDecoBrush(lua_State *L)
{
    const int x = LuaOptInteger(L, 1, -1), y = LuaOptInteger(L, 2, -1);
    const int rx = LuaOptInteger(L, 3, 5), ry = LuaOptInteger(L, 4, 5);
    // With the colour arguments left out, the script decorates in opaque white.
    const int r = LuaOptInteger(L, 5, 255), g = LuaOptInteger(L, 6, 255);
    const int b = LuaOptInteger(L, 7, 255), a = LuaOptInteger(L, 8, 255);
    const int mode = LuaOptInteger(L, 9, 0);
    const int brushIndex = LuaOptInteger(L, 10, 0);
    Brush *brush = CheckedBrush(L, brushIndex, rx, ry);
    return LuaApiCall(L, [&] {
        BorrowedBrush borrowed(brush, ui::Point(rx, ry));
        luaSimulation->DecorateBrush(x, y, r, g, b, a, mode, borrowed.get());
        return 0;
    });
}

int LuaDecoLine(lua_State *L)
{
    const int x1 = LuaOptInteger(L, 1, -1), y1 = LuaOptInteger(L, 2, -1);
    const int x2 = LuaOptInteger(L, 3, -1), y2 = LuaOptInteger(L, 4, -1);
    const int rx = LuaOptInteger(L, 5, 5), ry = LuaOptInteger(L, 6, 5);
    const int r = LuaOptInteger(L, 7, 255), g = LuaOptInteger(L, 8, 255);
    const int b = LuaOptInteger(L, 9, 255), a = LuaOptInteger(L, 10, 255);
    const int mode = LuaOptInteger(L, 11, 0);
    const int brushIndex = LuaOptInteger(L, 12, 0);
    Brush *brush = CheckedBrush(L, brushIndex, rx, ry);
    return LuaApiCall(L, [&] {
        Segment s;
        // As with the other line forms, a decoration line wholly out of reach is dropped before
        // the brush is borrowed.
        if (LineInReach(x1, y1, x2, y2, rx, ry, s))
        {
            BorrowedBrush borrowed(brush, ui::Point(rx, ry));
            luaSimulation->DecorateLine(int(s.x1), int(s.y1), int(s.x2), int(s.y2), r, g, b, a, mode,
                                        borrowed.get());
        }
        return 0;
    });
}

int LuaDecoBox(lua_State *L)
{
    const int x1 = LuaOptInteger(L, 1, -1), y1 = LuaOptInteger(L, 2, -1);
    const int x2 = LuaOptInteger(L, 3, -1), y2 = LuaOptInteger(L, 4, -1);
    const int r = LuaOptInteger(L, 5, 255), g = LuaOptInteger(L, 6, 255);
    const int b = LuaOptInteger(L, 7, 255), a = LuaOptInteger(L, 8, 255);
    const int mode = LuaOptInteger(L, 9, 0);
    return LuaApiCall(L, [&] {
        luaSimulation->DecorateBox(x1, y1, x2, y2, r, g, b, a, mode);
        return 0;
    });
}

// Reads or sets the selector colour by argument count: none returns it packed, one takes a packed
// number, and two or more take separate channels, with missing ones at 255. Both setting forms
// build the same packed value, which is taken apart once at the end.
int LuaDecoColour(lua_State *L)
{
    const int count = lua_gettop(L);
    std::uint32_t packed;
    if (count == 0)
    {
        // Pushed as a number because an alpha of 128 or more takes the value past the range of a
        // signed 32-bit integer.
        lua_pushnumber(L, lua_Number(PackColour(luaModel->GetColourSelectorColour())));
        return 1;
    }
    if (count == 1)
    {
        // The default, used for an explicit nil, is 0xFFFF0000, opaque red.
        const lua_Number value = LuaOptNumber(L, 1, 4294901760.0);
        // Low 32 bits of the 64-bit integer; values beyond 64 bits keep none.
        const double wrapped = std::isfinite(value) ? std::fmod(std::trunc(value), 4294967296.0) : 0.0;
        // fmod keeps the sign of its argument, so a negative remainder is moved up by 2 to the
        // 32nd: -1 becomes 4294967295, which is 255 in every channel. NaN and the infinities have
        // already become 0.
        packed = std::uint32_t(std::int64_t(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    }
    else
    {
        // Each channel has to fit in one byte before packing, or its upper bits would spill into
        // the neighbouring channel.
        const int r = LuaClampColour(LuaOptInteger(L, 1, 255)), g = LuaClampColour(LuaOptInteger(L, 2, 255));
        const int b = LuaClampColour(LuaOptInteger(L, 3, 255)), a = LuaClampColour(LuaOptInteger(L, 4, 255));
        packed = (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
    }
    return LuaApiCall(L, [&] {
        luaModel->SetColourSelectorColour(ui::Colour(int((packed >> 16) & 0xFF), int((packed >> 8) & 0xFF),
                                                     int(packed & 0xFF), int(packed >> 24)));
        return 0;
    });
}

int LuaClearRect(lua_State *L)
{
    const int x = LuaCheckInteger(L, 1), y = LuaCheckInteger(L, 2);
    const int w = LuaCheckInteger(L, 3), h = LuaCheckInteger(L, 4);
    // ClearArea receives each size less one, so a width of 10 is passed as 9. Taking 1 from the
    // lowest int would overflow, hence the wider subtraction and the floor.
    return LuaApiCall(L, [&] {
        // w - 1 and h - 1 in 64 bits, held to the int range.
        const int w1 = int(std::max<std::int64_t>(std::int64_t(w) - 1, INT32_MIN));
        const int h1 = int(std::max<std::int64_t>(std::int64_t(h) - 1, INT32_MIN));
        luaSimulation->ClearArea(x, y, w1, h1);
        return 0;
    });
}

int LuaClearSim(lua_State *L)
{
    return LuaApiCall(L, [&] {
        luaSimulation->Clear();
        Client::Instance().ClearAuthorInfo();
        return 0;
    });
}

// Sets particles back to their element's default temperature. With a nonzero argument, those whose
// element has a HeatConduct of 0 keep the temperature they have.
int LuaResetTemp(lua_State *L)
{
    const bool onlyConducting = LuaOptInteger(L, 1, 0) != 0;
    Simulation &sim = *luaSimulation;
    // highestLiveIndex is itself a valid slot, so the bound is inclusive; the second test keeps
    // the index inside the particle array.
    for (int i = 0; i <= sim.highestLiveIndex && i < NPART; ++i)
    {
        Particle &particle = sim.parts[i];
        // Type 0 marks an empty slot, and a type outside the element table must not be used to
        // index it.
        if (!particle.type || particle.type < 0 || particle.type >= PT_NUM)
            continue;
        const Element &element = sim.elements[particle.type];
        if (!onlyConducting || element.HeatConduct)
            particle.temp = element.Temperature;
    }
    return 0;
}

// The number of arguments sets the extent: none clears the whole grid, one or two clear a single
// cell, and three or more give a block whose missing height is the full grid height.
int LuaResetPressure(lua_State *L)
{
    const int count = lua_gettop(L);
    std::int64_t x = LuaOptInteger(L, 1, 0), y = LuaOptInteger(L, 2, 0);
    std::int64_t w = 1, h = 1;
    if (count > 2)
    {
        w = std::llabs(std::int64_t(LuaOptInteger(L, 3, XCELLS)));
        h = std::llabs(std::int64_t(LuaOptInteger(L, 4, YCELLS)));
    }
    else if (count == 0)
    {
        w = XCELLS;
        h = YCELLS;
    }
    // Negative positions count by their size, so -3 means 3, and anything past the edge lands on
    // the last cell. Widening to 64 bits first matters because the lowest int has no positive int
    // counterpart.
    x = std::min<std::int64_t>(std::llabs(x), XCELLS - 1);
    y = std::min<std::int64_t>(std::llabs(y), YCELLS - 1);
    const std::int64_t right = std::min<std::int64_t>(x + w, XCELLS);
    // Cuts the block at the bottom edge; one that ends exactly there keeps its height.
    if (y + h > YCELLS - 1)
        h = YCELLS - y;
    for (std::int64_t row = y; row < y + h; ++row)
        for (std::int64_t column = x; column < right; ++column)
            luaSimulation->pressure[row][column] = 0.0f;
    return 0;
}

// Returns an iterator over the brush's set pixels around (x, y). It works on a private copy of the
// bitmap, so the script can go on looping while the real brush changes shape or radius.
int LuaBrush(lua_State *L)
{
    const int count = lua_gettop(L);
    const int x = LuaCheckInteger(L, 1), y = LuaCheckInteger(L, 2);
    Brush *current = luaModel->GetBrush();
    int rx, ry;
    if (count < 4 && current)
    {
        rx = current->GetSize().X;
        ry = current->GetSize().Y;
    }
    else
    {
        rx = LuaCheckInteger(L, 3);
        ry = LuaCheckInteger(L, 4);
    }
    const int brushIndex = LuaOptInteger(L, 5, luaModel->GetBrushID());
    Brush *brush = CheckedBrush(L, brushIndex, rx, ry);
    ui::Point radius, size;
    std::size_t cells = 0;
    void *copy = nullptr;
    {
        // The bitmap is copied while the radius is borrowed; the brush is back before
        // any Lua call that could raise.
        const int status = LuaApiCall(L, [&] {
            BorrowedBrush borrowed(brush, ui::Point(rx, ry));
            // Radius and size are read back from the brush, not taken from the arguments, so that
            // they agree with the bitmap being copied.
            radius = borrowed->GetRadius();
            size = borrowed->GetSize();
            cells = std::size_t(size.X) * std::size_t(size.Y);
            const unsigned char *bitmap = borrowed->GetBitmap();
            // Without a bitmap there is nothing to copy from, so this leaves through the same
            // route as a failed allocation.
            if (!bitmap)
                throw std::bad_alloc();
            copy = ::operator new(cells);
            std::memcpy(copy, bitmap, cells);
            return 0;
        });
        (void)status;
    }
    // From here on the pushes must follow the order of BrushUpvalue, because the iterator finds
    // its values by slot number alone.
    lua_pushnumber(L, x);
    lua_pushnumber(L, y);
    lua_pushnumber(L, radius.X);
    lua_pushnumber(L, radius.Y);
    lua_pushnumber(L, size.X);
    lua_pushnumber(L, size.Y);
    // The scan position, column then row, starts at the top left cell of the bitmap.
    lua_pushnumber(L, 0);
    lua_pushnumber(L, 0);
    // Lua's allocation may raise: the temporary copy must not leak then, so it goes
    // into a userdata straight away and is freed after.
    void *userdata = lua_newuserdata(L, cells ? cells : 1);
    std::memcpy(userdata, copy, cells);
    ::operator delete(copy);
    // The closure takes the nine values off the stack and keeps them. Holding the userdata as an
    // upvalue stops Lua from collecting the bitmap while the iterator is in use.
    lua_pushcclosure(L, NextBrushPixel, 9);
    return 1;
}
