// The real program painting a stroke: space pauses, a left-button drag paints dust, p
// writes a screenshot of the simulation area into the data folder, Escape and Return
// quit through the exit prompt.
#include <filesystem>
#include <fstream>

#include "DisplayTools.h"
#include "WaitUntil.h"
#include "graphics/PictureFiles.h"

namespace
{
// A PNG file read through ImageMagick as an image; none when it cannot be read.
std::optional<ImageBuffer> ReadPng(const std::string &path, const std::string &folder)
{
    const std::string ppm = folder + "/decoded.ppm";
    RunCommand("convert '" + path + "' -depth 8 ppm:'" + ppm + "' 2>/dev/null");
    return ReadPpm(ppm);
}

// Pixels of the colour within the square of half-width 2 around the point.
int ColourAround(const ImageBuffer &image, int x, int y, Pixel colour)
{
    int count = 0;
    for (int dy = -2; dy <= 2; dy++)
        for (int dx = -2; dx <= 2; dx++)
            count += image.Buffer[(y + dy) * image.Width + x + dx] == colour;
    return count;
}

bool Black(const ImageBuffer &image, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            if (image.Buffer[y * image.Width + x] != 0)
                return false;
    return true;
}
} // namespace

TEST(GameStrokeWindow, ADragPaintsDustAndPWritesTheScreenshot)
{
    SKIP_WITHOUT_DISPLAY();
    const std::string folder = MakeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    // Not a first run: no installation question and no large-screen question.
    std::ofstream(folder + "/silt.pref") << "{}";
    RunningProgram program({"ddir", folder}, folder);
    const unsigned long window = FindProgramWindow();
    ASSERT_NE(window, 0u) << program.StandardError();
    ASSERT_TRUE(WaitUntilDrawn(window, folder));

    RunCommand("xdotool mousemove 400 300 sleep 0.3 key space sleep 0.3 mousedown 1 sleep 0.1 "
               "mousemove 475 305 sleep 0.1 mousemove 550 310 sleep 0.1 mousemove 625 315 sleep 0.1 "
               "mousemove 700 320 sleep 0.2 mouseup 1 sleep 0.3 key p");
    const std::string screenshot = folder + "/screenshot_000000.png";
    // Until the file is written whole.
    WaitUntil([&] {
        const auto written = ReadPng(screenshot, folder);
        return written && written->Width == 1600 && written->Height == 900;
    });
    if (const auto shot = Screenshot(window, folder))
        WritePng(*shot, "e2e-stroke.png");

    RunCommand("xdotool mousemove 800 700 sleep 0.2 key Escape sleep 0.5 key Return");
    EXPECT_EQ(program.WaitForExit(), 0) << program.StandardError();

    ASSERT_TRUE(std::filesystem::exists(screenshot));
    const auto image = ReadPng(screenshot, folder);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 1600);
    EXPECT_EQ(image->Height, 900);
    const Pixel dust = PixRGB(0xFF, 0xE0, 0xA0);
    for (int k = 0; k <= 10; k++)
    {
        const int x = 400 + 30 * k, y = 300 + 2 * k;
        EXPECT_GT(ColourAround(*image, x, y, dust), 0) << "along the stroke at " << x << "," << y;
    }
    EXPECT_TRUE(Black(*image, 900, 500, 1600, 900));
    EXPECT_TRUE(Black(*image, 0, 600, 400, 900));
    std::filesystem::remove_all(folder);
}
