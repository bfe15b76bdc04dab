// The renderer and graphics tables on a real Renderer and the engine's Canvas.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Renderer.h"
#include "scripting/LuaControllerFixture.h"
#include "scripting/LuaScriptInterface.h"
#include "ui/Engine.h"

// Checks the Lua tables that control the renderer and draw on the canvas. A test sets a value from
// a script and reads it back through Lua and also from luaRenderer, the engine or single canvas
// pixels, so both sides have to agree. Run gives status and text of one command, ExpectError
// builds on it for lines that must fail, and At reads a pixel of the current frame. The 3D depth
// is held by the engine singleton, so tests that change it set it back to 0 at the end.
class LuaRendererGraphicsTest : public LuaControllerTest
{
protected:
    std::pair<int, std::string> Run(const std::string &line)
    {
        const int status = lua->ExecuteCommand(line);
        return {status, lua->GetLastError()};
    }
    void ExpectError(const std::string &line, const std::string &part)
    {
        auto [status, text] = Run(line);
        EXPECT_NE(status, 0) << line;
        EXPECT_NE(text.find(part), std::string::npos) << line << ": " << text;
    }
    // Rows are 1617 pixels wide and stored one after the other, so (5, 5) is entry 5 * 1617 + 5 =
    // 8090. Nothing checks the range, so the position has to lie on the canvas.
    Pixel At(int x, int y) { return luaCanvas->GetFrame()[y * 1617 + x]; }
};

TEST_F(LuaRendererGraphicsTest, ConstantsAreSignedThirtyTwoBitValues)
{
    // Values with the top bit set come out negative: 0xFF00F270 reads as -16715152. An unknown
    // name gives nil.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ren.PMODE", "4095"},          {"ren.EFFECT", "-16777216"},     {"ren.RENDER_EFFE", "-16715152"},
        {"ren.RENDER_BASC", "67171201"}, {"ren.RENDER_NONE", "61953"},    {"ren.DISPLAY_AIR", "15"},
        {"ren.COLOUR_BASC", "8"},       {"ren.FIRE_BLEND", "131072"},    {"ren.RENDER_SPRK", "nil"},
        {"gfx.WIDTH", "1617"},          {"graphics.HEIGHT", "940"},      {"renderer == ren", "true"},
    };
    for (const auto &[expression, expected] : cases)
        EXPECT_EQ(Value(expression), expected) << expression;
    // Counting the numeric fields catches a constant that was added or dropped without touching
    // this test.
    EXPECT_EQ(Value("(function() local n = 0 for k, v in pairs(ren) do if type(v) == 'number' then n = n + 1 end end "
                    "return n end)()"),
              "43");
}

TEST_F(LuaRendererGraphicsTest, ModeListsRoundTripAndReadBackAsTheConstants)
{
    Script("ren.renderModes({ren.RENDER_EFFE, ren.RENDER_BASC})");
    // The renderer holds unsigned values while Lua sees signed ones, so the negative RENDER_EFFE
    // must arrive here as 0xFF00F270 and compare equal again when read back.
    EXPECT_EQ(luaRenderer->GetRenderModes(), (std::vector<unsigned>{0xFF00F270u, 0x400F381u}));
    EXPECT_EQ(Value("ren.renderModes()[1] == ren.RENDER_EFFE, #ren.renderModes()"), "true, 2");
    Script("ren.renderModes({})");
    EXPECT_TRUE(luaRenderer->GetRenderModes().empty());
    Script("local t = {} t[1] = 16 t[3] = 64 ren.displayModes(t)");
    // Lua does not fix the length of a table with a gap, here at index 2, so the test asks only
    // that the script and the renderer agree on the count.
    EXPECT_EQ(Value("#ren.displayModes()"), std::to_string(luaRenderer->GetDisplayModes().size()));
    ExpectError("ren.renderModes('x')", "table expected");
    ExpectError("ren.displayModes(5)", "table expected");
}

TEST_F(LuaRendererGraphicsTest, SwitchesAndTheirArgumentRules)
{
    Script("ren.colourMode(ren.COLOUR_HEAT)");
    EXPECT_EQ(luaRenderer->GetColourMode(), 1u);
    EXPECT_EQ(Value("ren.colorMode()"), "1");
    // Even a text that looks like a number is refused.
    ExpectError("ren.colourMode('1')", "number expected");

    Script("ren.decorations(0)");
    // Lua's own truth rule applies, in which only false and nil are false, so 0 switches
    // decorations on.
    EXPECT_EQ(Value("ren.decorations()"), "true");
    Script("ren.decorations(false)");
    EXPECT_EQ(luaRenderer->decorationsEnabled, 0);
    // An explicit nil counts as an argument and switches off, whereas a call without arguments
    // only reads. The grid and the depth below also take nil as a new setting, giving -1 and -3.
    Script("ren.decorations(1) ren.decorations(nil)");
    EXPECT_EQ(Value("ren.decorations()"), "false");

    Script("ren.grid(4)");
    EXPECT_EQ(luaRenderer->gridSize, 4);
    Script("ren.grid(nil)");
    EXPECT_EQ(Value("ren.grid()"), "-1");
    ExpectError("ren.grid('a')", "number expected");

    Script("ren.debugHUD(1)");
    EXPECT_EQ(Value("ren.debugHUD()"), "1");
    Script("ren.debugHUD(0)");
    EXPECT_EQ(Value("ren.debugHUD()"), "0");
}

TEST_F(LuaRendererGraphicsTest, DepthLimits)
{
    // The limits are 30 either way: 31 and -31 are refused, and -30 is accepted.
    ExpectError("ren.depth3d(31)", "3D depth is too large");
    ExpectError("ren.depth3d(-31)", "3D depth is too large");
    Script("ren.depth3d(-30)");
    EXPECT_EQ(ui::Engine::Instance().Depth3d, -30);
    EXPECT_EQ(Value("ren.depth3d()"), "-30");
    Script("ren.depth3d(nil)");
    EXPECT_EQ(Value("ren.depth3d()"), "-3");
    Script("ren.depth3d(0)");
    EXPECT_EQ(ui::Engine::Instance().Depth3d, 0);
}

TEST_F(LuaRendererGraphicsTest, ColourPacking)
{
    // Red is shifted by 16 bits, so 255 gives 255 * 65536 = 16711680, and an alpha of 255 makes
    // the signed result negative. Parts are not clamped: a red of 256 spills into the alpha bits
    // as 16777216. One line of text is 10 high and a second adds 12.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"gfx.getHexColor(255, 0, 0)", "16711680"},
        {"gfx.getHexColor(255, 0, 0, 255)", "-65536"},
        {"gfx.getHexColor(256, 0, 0)", "16777216"},
        {"gfx.getHexColor(1, 2, 3, nil)", "66051"},
        {"gfx.getColors(gfx.getHexColor(16, 32, 48, 255))", "16, 32, 48, 255"},
        {"gfx.getColors(-1)", "255, 255, 255, 255"},
        {"gfx.getColors('x')", "0, 0, 0, 0"},
        {"gfx.textSize('')", "0, 10"},
        {"select(2, gfx.textSize('a\\nb'))", "22"},
        {"gfx.textSize()", "0, 10"},
    };
    for (const auto &[expression, expected] : cases)
        EXPECT_EQ(Value(expression), expected) << expression;
    int width = 0, height = 0;
    Canvas::TextSize("Hello\nWorld!", width, height);
    EXPECT_EQ(Value("gfx.textSize('Hello\\nWorld!')"), std::to_string(width) + ", " + std::to_string(height));
}

TEST_F(LuaRendererGraphicsTest, DrawingClampsColoursAndTakesRadiiByMagnitude)
{
    luaCanvas->Clear();
    Script("gfx.fillRect(0, 0, 10, 10, 300, -1, 0)");
    // The red of 300 is clamped to 255 and the green of -1 to 0. The rectangle covers 0 to 9, so
    // (10, 10) stays black.
    EXPECT_EQ(At(5, 5), PixRGB(255, 0, 0));
    EXPECT_EQ(At(10, 10), PixRGB(0, 0, 0));

    Script("gfx.drawCircle(50, 50, -10, -5)");
    // The whole frame is copied because the canvas is cleared and redrawn next. The same rectangle
    // is drawn again, so the two frames can differ only by the sign of the radii.
    std::vector<Pixel> negative(luaCanvas->GetFrame(), luaCanvas->GetFrame() + 1617 * 940);
    luaCanvas->Clear();
    Script("gfx.fillRect(0, 0, 10, 10, 300, -1, 0) gfx.drawCircle(50, 50, 10, 5)");
    EXPECT_EQ(negative, std::vector<Pixel>(luaCanvas->GetFrame(), luaCanvas->GetFrame() + 1617 * 940));
    // The rightmost point is 50 + 10 = 60, and without colour arguments the circle is white.
    EXPECT_EQ(At(60, 50), PixRGB(255, 255, 255));

    luaCanvas->Clear();
    Script("gfx.drawLine(0, 100, 9, 100, 0, 255, 0) gfx.drawRect(200, 200, 5, 5, 0, 0, 255, 255)");
    // The end point belongs to the line. In the rectangle 200 + 5 - 1 = 204 is the right edge, and
    // the middle stays black because only the outline is drawn.
    EXPECT_EQ(At(9, 100), PixRGB(0, 255, 0));
    EXPECT_EQ(At(204, 202), PixRGB(0, 0, 255));
    EXPECT_EQ(At(202, 202), PixRGB(0, 0, 0));
}

TEST_F(LuaRendererGraphicsTest, WrongAndExtremeArgumentsNeverCrash)
{
    // The smallest integer has no positive counterpart, which matters where a radius is taken by
    // magnitude. The divisions by zero supply infinities and values that are not numbers.
    const char *lines[] = {
        "gfx.drawText()", "gfx.drawText(1e300, -1e300, {}, 1, 2, 3, 4)",
        "gfx.drawLine(-2147483648, -2147483648, -5, 5)", "gfx.drawLine(-100000, 3, 100000, 7)",
        "gfx.drawRect(-2147483648, -2147483648, 2147483647, 2147483647)",
        "gfx.fillRect(2147483647, 2147483647, 2147483647, 2147483647)",
        "gfx.drawCircle(0, 0, 100000, 100000)", "gfx.fillCircle(0, 0, -100000, 3)",
        "gfx.fillCircle(-2147483648, 0, -2147483648, 3)",
        "gfx.drawCircle(5000000, 5000000, 100000000, 100000000)", "gfx.fillCircle(0/0, 1/0, -1/0, 0/0)",
        "gfx.getHexColor()", "gfx.getColors()", "gfx.textSize({})", "ren.renderModes({{}, 'a', 1e300})",
        "ren.colourMode(-1)", "ren.grid(1e300)", "ren.depth3d('z')", "ren.debugHUD({})", "gfx.drawText(1, 1, 'x', 'r')",
    };
    for (const char *line : lines)
        lua->ExecuteCommand(line);
    Script("ren.depth3d(0)");
    SUCCEED();
}
