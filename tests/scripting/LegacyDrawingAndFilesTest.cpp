// The drawing, output, screenshot and script-download functions of the legacy table
// `sbx` on a real game controller: drawing into the engine's frame, screenshots and
// downloaded scripts in the test's working directory, and a loopback script host (the
// fake HTTP server, reached through the proxy setting). The downloads here never ask;
// the questions are answered in the window tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"
#include "graphics/Canvas.h"
#include "scripting/LegacyScriptTable.h"
#include "scripting/LuaSimulationFixture.h"

namespace
{
// Binary mode keeps the bytes as they are on disk, without newline translation. A file that cannot
// be opened gives an empty string.
std::string ReadWhole(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Replaces the content of an existing file. The stream is a temporary, so it is flushed and closed
// when the statement ends and the next line can already read the file.
void WriteWhole(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds a number from count bytes, most significant first; little-endian data is therefore
// indexed from its far end. With bytes 40 06 00 00 in hex and bigEndian false, the loop reads 00,
// 00, 06, 40 and gives 0x640, or 1600. The caller keeps at + count within the data and count at 4
// or less, as more would shift the leading bytes out.
std::uint32_t Bytes(const std::string &data, std::size_t at, int count, bool bigEndian)
{
    std::uint32_t value = 0;
    for (int k = 0; k < count; k++)
    {
        // Going through unsigned char matters where char is signed: a byte such as 0x84 would
        // otherwise widen to 0xFFFFFF84 and its set bits would spoil the bytes gathered before it.
        const auto byte = std::uint32_t(static_cast<unsigned char>(data[at + (bigEndian ? k : count - 1 - k)]));
        value = value << 8 | byte;
    }
    return value;
}

// The width and height an image file's header gives.
std::pair<int, int> ImageSize(const std::string &path)
{
    const std::string data = ReadWhole(path);
    // PNG puts a non-letter byte before its name, hence the compare from 1. Its header holds width
    // and height as big-endian numbers at 16 and 20.
    if (data.compare(1, 3, "PNG") == 0)
        return {int(Bytes(data, 16, 4, true)), int(Bytes(data, 20, 4, true))};
    if (data.compare(0, 2, "BM") == 0)
    {
        // BMP stores the height as a signed number, negative when the rows run from the top down,
        // so its sign is dropped before it is returned.
        const auto height = std::int32_t(Bytes(data, 22, 4, false));
        return {int(Bytes(data, 18, 4, false)), height < 0 ? -height : height};
    }
    // A PPM header is plain text, "P6 width height", so stream extraction is enough. Any other
    // content gives -1 by -1, which matches no expected size.
    std::istringstream header(data);
    std::string magic;
    int width = 0, height = 0;
    header >> magic >> width >> height;
    return magic == "P6" ? std::make_pair(width, height) : std::make_pair(-1, -1);
}

class LegacyDrawing : public LuaSimulationTest
{
protected:
    void SetUp() override
    {
        LuaSimulationTest::SetUp();
        // The frame belongs to the engine singleton and outlives a single test, so pixels left by
        // an earlier one would be counted without this.
        luaCanvasFrame().Clear();
    }
    Canvas &luaCanvasFrame() { return *ui::Engine::Instance().Canvas; }
    // The bounding box and count of the frame's drawn pixels.
    struct Drawn
    {
        // The edges start inverted so that the first drawn pixel sets all four. An empty frame
        // keeps count 0, left WINDOWW and right -1, so check count before deriving a width.
        int left = WINDOWW, top = WINDOWH, right = -1, bottom = -1, count = 0;
    };
    Drawn DrawnPixels()
    {
        Drawn drawn;
        const Pixel *frame = luaCanvasFrame().GetFrame();
        // Drawn means nonzero: a pixel written with the value 0 is not counted. Rows follow one
        // another at a stride of WINDOWW.
        for (int y = 0; y < WINDOWH; y++)
            for (int x = 0; x < WINDOWW; x++)
                if (frame[y * WINDOWW + x])
                {
                    drawn.left = std::min(drawn.left, x);
                    drawn.top = std::min(drawn.top, y);
                    drawn.right = std::max(drawn.right, x);
                    drawn.bottom = std::max(drawn.bottom, y);
                    drawn.count++;
                }
        return drawn;
    }
};

TEST_F(LegacyDrawing, ShapesKeepToTheFrameAndItsSizeRules)
{
    // This is the frame's last pixel; column 1617 is refused further down.
    Eval("sbx.drawpixel(1616, 939)");
    Drawn drawn = DrawnPixels();
    EXPECT_EQ(drawn.count, 1);
    EXPECT_EQ(drawn.left, 1616);
    EXPECT_EQ(drawn.top, 939);

    luaCanvasFrame().Clear();
    // The outline includes both ends, so height 5 covers 6 rows. Width 20 would reach column 1630,
    // but the frame ends at 1616, which leaves 1610 to 1616, 7 columns.
    Eval("sbx.drawrect(1610, 0, 20, 5)");
    drawn = DrawnPixels();
    EXPECT_EQ(drawn.right - drawn.left + 1, 7);
    EXPECT_EQ(drawn.bottom - drawn.top + 1, 6);
    EXPECT_EQ(drawn.left, 1610);

    luaCanvasFrame().Clear();
    Eval("sbx.drawrect(0, 0, 10, 10)");
    drawn = DrawnPixels();
    EXPECT_EQ(drawn.right, 10);
    EXPECT_EQ(drawn.bottom, 10);
    // An 11 by 11 outline has 4 * 10 pixels, as each corner is shared by two sides.
    EXPECT_EQ(drawn.count, 40);
    Eval("sbx.fillrect(0, 0, 10, 10)");
    drawn = DrawnPixels();
    EXPECT_EQ(drawn.count, 40 + 81); // the 9 by 9 inside, nothing over the outline
    EXPECT_EQ(drawn.right, 10);

    luaCanvasFrame().Clear();
    // The fill starts one pixel inside the given corner, at 1601 and 931. Cut at 1616 and 939, it
    // leaves 16 columns and 9 rows.
    Eval("sbx.fillrect(1600, 930, 100, 100)"); // cut at the frame's last column and row
    drawn = DrawnPixels();
    EXPECT_EQ(drawn.left, 1601);
    EXPECT_EQ(drawn.top, 931);
    EXPECT_EQ(drawn.count, 16 * 9);

    luaCanvasFrame().Clear();
    // Ends far outside the frame, up to the limits of int, must neither stop the drawing nor write
    // outside the frame. The first diagonal alone passes about 940 visible pixels, which is why
    // the count below may ask for more than 900.
    Eval("sbx.drawline(-50, -50, 2000, 2000)");
    Eval("sbx.drawline(-2^31, -2^31, 2^31 - 1, 2^31 - 1)");
    Eval("sbx.drawline(-2^31, 5, 2^31 - 1, 5, 255, 0, 0)");
    Eval("sbx.drawtext(10, 100, 'Hi')");
    EXPECT_GT(DrawnPixels().count, 900);

    // Empty text measures -1, and a missing argument counts as empty text. The select('#') line
    // counts returned values, showing that drawpixel gives none back.
    ExpectResults({
        {"return sbx.textwidth('')", "-1"},
        {"return sbx.textwidth() == sbx.textwidth('')", "true"},
        {"return sbx.textwidth('Hi') > 0", "true"},
        {"return select('#', sbx.drawpixel(0, 0))", "0"},
    });
    // The fillrect messages name the inner corner, one more than the arguments: 1616,0 is reported
    // as 1617,1. For 2^31 - 1 the sum no longer fits a 32-bit int, so the message also checks that
    // it is formed in a wider type.
    ExpectErrors({
        {"sbx.drawpixel(1617, 0)", "Screen coordinates out of range (1617,0)"},
        {"sbx.drawpixel(0, -1)", "Screen coordinates out of range (0,-1)"},
        {"sbx.drawtext(0, 940, 'x')", "Screen coordinates out of range (0,940)"},
        {"sbx.drawrect(-1, 0)", "Screen coordinates out of range (-1,0)"},
        {"sbx.fillrect(1616, 0)", "Screen coordinates out of range (1617,1)"},
        {"sbx.fillrect(2^31 - 1, 0)", "Screen coordinates out of range (2147483648,1)"},
        {"sbx.drawpixel('a')", "bad argument #1 to 'drawpixel' (number expected, got string)"},
    });
}

TEST_F(LegacyDrawing, LogAndTestWriteToTheLogAndStandardOutput)
{
    EXPECT_EQ(Eval("sbx.log(1, nil, true, 'a')"), "1, nil, true, a");
    // This handler is never unregistered in the test; the list length checked at the end counts on
    // it.
    Eval("sbx.register_step(function() sbx.log(1, nil, true, 'a') print() end)");
    testing::internal::CaptureStdout();
    lua->OnTick();
    Eval("sbx.test(7) sbx.test()");
    const std::string output = testing::internal::GetCapturedStdout();
    // A search and not an exact comparison, since the handler's print() and the rest of the tick
    // may write to the same captured output.
    EXPECT_NE(output.find("1, nil, true, a\n"), std::string::npos) << output;
    EXPECT_NE(output.find("Test successful, got 7\nTest successful, got 0\n"), std::string::npos) << output;
    const std::deque<std::string> log = Model().GetLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "1, nil, true, a"), log.end());

    // Registering f twice and unregistering it once leaves no copy of it. Unregistering an unknown
    // function and registering a number change nothing, so the length is 1.
    ExpectResults({
        {"local function f() end sbx.register_step(f) sbx.register_step(f) sbx.unregister_step(f) "
         "sbx.unregister_step(print) sbx.register_step(5) "
         "local list = debug.getregistry().stepfunctions return #list",
         "1"}, // the handler registered above stays
        {"return sbx.get_name()", ""},
    });
}

class LegacyScreenshots : public LegacyDrawing
{
protected:
    void SetUp() override
    {
        LegacyDrawing::SetUp();
        // The counter outlives a single test; without the reset, the expected file names would
        // depend on which tests ran before.
        ResetLegacyScreenshotCounter();
    }
};

TEST_F(LegacyScreenshots, NamesCountUpFormatsAndSizesFollowTheArguments)
{
    // The first argument picks the size: 0 or none gives the 1600 by 900 area, 1 the whole window.
    // The second picks the format: 0 or none PNG, 1 BMP, 2 PPM. One counter serves all three
    // formats, so the number rises with each call.
    ExpectResults({
        {"return sbx.screenshot(0, 1)", "screenshot_000000.bmp"},
        {"return sbx.screenshot()", "screenshot_000001.png"},
        {"return sbx.screenshot(1, 2)", "screenshot_000002.ppm"},
    });
    EXPECT_EQ(ImageSize("screenshot_000000.bmp"), std::make_pair(1600, 900));
    EXPECT_EQ(ImageSize("screenshot_000001.png"), std::make_pair(1600, 900));
    EXPECT_EQ(ImageSize("screenshot_000002.ppm"), std::make_pair(WINDOWW, WINDOWH));
    ExpectErrors({{"sbx.screenshot('x')", "bad argument #1 to 'screenshot' (number expected, got string)"}});
}

TEST_F(LegacyScreenshots, AnEarlierRunsScreenshotsAreNotOverwritten)
{
    // Only the file's existence matters, so its content need not be an image. Number 0 is taken
    // and the counter moves on to 1; the unknown format 7 then falls back to PNG.
    WriteWhole("screenshot_000000.png", "old");
    EXPECT_EQ(Eval("return sbx.screenshot(0, 0)"), "screenshot_000001.png");
    EXPECT_EQ(ReadWhole("screenshot_000000.png"), "old");
    EXPECT_EQ(Eval("return sbx.screenshot(0, 7)"), "screenshot_000002.png");
    EXPECT_EQ(Eval("return sbx.screenshot(0, 1)"), "screenshot_000003.bmp");
}

// Points the global script host and the HTTP client at a fake server for the length of one test.
// Both settings are process-wide, so whatever SetUp changes, TearDown has to put back.
class LegacyScriptDownloads : public LuaSimulationTest
{
protected:
    void SetUp() override
    {
        LuaSimulationTest::SetUp();
        // The old host must be saved before the assignment below replaces it, or TearDown would
        // have nothing to restore.
        savedHost = ScriptServerHost;
        ScriptServerHost = "scripts.test";
        // With the fake server as proxy, the made-up host name goes to it in the request and needs
        // no name lookup.
        HttpInit(server.Address().c_str());
    }
    void TearDown() override
    {
        // Runs while the server member is still alive, as members are destroyed only after
        // TearDown; the client therefore stops using the proxy before it goes away.
        HttpInit(nullptr);
        ScriptServerHost = savedHost;
        LuaSimulationTest::TearDown();
    }
    // The path includes the query, so each id has a route and an answer of its own.
    void Serve(int id, FakeHttpServer::Reply reply)
    {
        server.Route("scripts.test", "/scripts/main.lua?get=" + std::to_string(id), std::move(reply));
    }
    // The length is taken from the body, so an empty body is announced as 0 and the client still
    // sees a complete answer.
    static FakeHttpServer::Reply Status(int status, const std::string &text, const std::string &body)
    {
        return FakeHttpServer::Whole("HTTP/1.1 " + std::to_string(status) + " " + text +
                                     "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    FakeHttpServer server;
    std::string savedHost;
};

TEST_F(LegacyScriptDownloads, WritesRunsAndReportsTheHostsAnswers)
{
    Serve(5, FakeHttpServer::Ok("downloaded = 42"));
    WriteWhole("five.lua", "old");
    // With 0 as the third argument the script is written but not run, so the global it would set
    // is still nil below.
    Eval("sbx.getscript(5, 'five.lua', 0, 0)"); // an existing file is overwritten silently
    EXPECT_EQ(ReadWhole("five.lua"), "downloaded = 42");
    EXPECT_EQ(Eval("return downloaded"), "nil");
    // Has to come before the next getscript(5), which asks the same route again.
    EXPECT_EQ(server.RequestsFor("/scripts/main.lua?get=5").size(), 1u);

    Eval("sbx.getscript(5, 'run.lua', 1, 0)");
    EXPECT_EQ(Eval("return downloaded"), "42");

    Serve(6, FakeHttpServer::Ok("error('from the script')"));
    // An error in the downloaded script goes to the log and does not reach the calling line, which
    // runs on to its return.
    EXPECT_EQ(Eval("sbx.getscript(6, 'failing.lua', 1, 0) return 'went on'"), "went on");
    Serve(7, FakeHttpServer::Ok("this is not lua"));
    Eval("sbx.getscript(7, 'broken.lua', 1, 0)");
    const std::deque<std::string> log = Model().GetLog();
    // Exactly two lines: the runtime error and the syntax error. The successful downloads before
    // them log nothing.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "broken.lua:1: '=' expected near 'is'"); // newest first
    EXPECT_EQ(log[1], "failing.lua:1: from the script");

    // Three answers that must not become a script: a success status whose body is an error text, a
    // real error status, and a success without a body.
    Serve(8, Status(200, "OK", "Invalid script ID\r\n"));
    Serve(9, Status(404, "Not Found", "gone"));
    Serve(10, Status(200, "OK", ""));
    // Script 5 is still served correctly, so the folder case fails at writing and not at
    // downloading. Wrong arguments are reported under the function's own name.
    ExpectErrors({
        {"sbx.getscript(8, 'eight.lua', 0, 0)", "Invalid Script ID"},
        {"sbx.getscript(9, 'nine.lua', 0, 0)", HttpStatusText(404)},
        {"sbx.getscript(10, 'ten.lua', 0, 0)", "Server did not return data"},
        {"sbx.getscript(5, 'no/such/folder/x.lua', 0, 0)", "Unable to write to file"},
        {"sbx.getscript('x', 'a')", "bad argument #1 to 'getscript' (number expected, got string)"},
        {"sbx.getscript(5)", "bad argument #2 to 'getscript' (string expected, got no value)"},
    });
    // A refused answer must be recognised before the target is opened, or an empty or wrong file
    // would stay behind.
    for (const char *file : {"eight.lua", "nine.lua", "ten.lua"})
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

TEST_F(LegacyScriptDownloads, AnUnreachableHostGivesNoData)
{
    // Takes back the proxy from SetUp and names a local port where no server is expected to
    // listen, so the connection itself fails. That is reported like an empty answer, and TearDown
    // still restores the saved host.
    HttpInit(nullptr);
    ScriptServerHost = "127.0.0.1:1";
    EXPECT_EQ(Error("sbx.getscript(5, 'x.lua', 0, 0)"), "Server did not return data");
    EXPECT_FALSE(std::filesystem::exists("x.lua"));
}
} // namespace
