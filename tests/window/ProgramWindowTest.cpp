// The real program under the display: its window, a click that paints, the close
// request, the crash screen, and a start without a display or on one that refuses.
#include <json/json.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "DisplayTools.h"
#include "graphics/PictureFiles.h"

namespace
{
class ProgramWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeTemporaryFolder();
        ASSERT_FALSE(folder.empty());
        // A preferences file makes this no first run, so the large test desktop keeps scale 1.
        std::ofstream(folder + "/silt.pref") << "{\n}\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    Json::Value Preferences() const
    {
        Json::Value root;
        std::ifstream file(folder + "/silt.pref");
        Json::CharReaderBuilder builder;
        std::string errors;
        EXPECT_TRUE(Json::parseFromStream(builder, file, &root, &errors)) << errors;
        return root;
    }

    // Pauses the game (space, with the pointer where HideGameHud left it), so that what a
    // click paints stays where it was painted however long the picture takes.
    static void PauseGame() { RunCommand("xdotool key space"); }
    // Presses and releases the left button at a screen position (the window is at 0, 0).
    static void ClickAt(int x, int y)
    {
        RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.2 mousedown 1 "
                   "sleep 0.2 mouseup 1");
    }

    // Whether the image has a pixel that is not black inside the rectangle.
    static bool Painted(const ImageBuffer &image, int x0, int y0, int x1, int y1)
    {
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                if (image.Buffer[y * image.Width + x] != 0)
                    return true;
        return false;
    }

    std::string folder;
};
} // namespace

TEST_F(ProgramWindow, OpensAtScaleOnePaintsAndQuitsOnClose)
{
    SKIP_WITHOUT_DISPLAY();
    RunningProgram program({"ddir", folder}, folder);
    const unsigned long window = FindProgramWindow();
    ASSERT_NE(window, 0u) << program.StandardError();
    EXPECT_EQ(RunUntilAnswered("xdotool getwindowname " + std::to_string(window)), "Siltbox\n");
    EXPECT_EQ(WindowSize(window), std::make_pair(1617, 940));
    ASSERT_TRUE(WaitUntilDrawn(window, folder));
    HideGameHud();
    PauseGame();
    ClickAt(300, 200);
    const auto shot =
        ScreenshotWhen(window, folder, [](const ImageBuffer &image) { return Painted(image, 290, 190, 311, 300); });
    ASSERT_TRUE(shot);
    WritePng(*shot, "window-scale1.png");
    EXPECT_TRUE(Painted(*shot, 290, 190, 311, 300));
    // Far from the stroke the simulation area stays black (the window's buttons lie beyond it).
    EXPECT_FALSE(Painted(*shot, 800, 0, 1600, 900));

    EXPECT_EQ(CloseAndWaitForExit(program, window), 0) << program.StandardError();
    EXPECT_EQ(Preferences()["Scale"].asInt(), 1);
}

TEST_F(ProgramWindow, ScaleTwoDoublesTheWindowAndHalvesThePointer)
{
    SKIP_WITHOUT_DISPLAY();
    RunningProgram program({"scale:2", "ddir", folder}, folder);
    const unsigned long window = FindProgramWindow();
    ASSERT_NE(window, 0u) << program.StandardError();
    EXPECT_EQ(WindowSize(window), std::make_pair(3234, 1880));
    ASSERT_TRUE(WaitUntilDrawn(window, folder));
    HideGameHud(1400, 1864);
    PauseGame();
    ClickAt(200, 100);
    const auto shot =
        ScreenshotWhen(window, folder, [](const ImageBuffer &image) { return Painted(image, 180, 80, 221, 300); });
    ASSERT_TRUE(shot);
    WritePng(*shot, "window-scale2.png");
    // Frame (100, 50) is window (200, 100).
    EXPECT_TRUE(Painted(*shot, 180, 80, 221, 300));
    // Nothing where an unscaled click would have painted, frame (200, 100).
    EXPECT_FALSE(Painted(*shot, 380, 180, 421, 400));

    EXPECT_EQ(CloseAndWaitForExit(program, window), 0) << program.StandardError();
    EXPECT_EQ(Preferences()["Scale"].asInt(), 2);
}

TEST_F(ProgramWindow, FatalSignalShowsTheCrashScreenUntilClosed)
{
    SKIP_WITHOUT_DISPLAY();
    const std::string preferencesBefore = ReadWholeFile(folder + "/silt.pref");
    RunningProgram program({"ddir", folder}, folder);
    const unsigned long window = FindProgramWindow();
    ASSERT_NE(window, 0u) << program.StandardError();
    ASSERT_TRUE(WaitUntilDrawn(window, folder));
    program.Signal(SIGSEGV);
    const auto shot = ScreenshotWhen(window, folder, [](const ImageBuffer &image)
                                     { return image.Buffer[5 * image.Width + 5] == PixRGB(13, 93, 138); });
    EXPECT_FALSE(program.WaitForExit(0)) << "the crash screen stays until the window is closed";
    ASSERT_TRUE(shot);
    WritePng(*shot, "crash-screen.png");
    EXPECT_EQ(shot->Buffer[5 * shot->Width + 5], PixRGB(13, 93, 138));
    int white = 0;
    for (int y = 370; y < 380; y++)
        for (int x = 0; x < shot->Width; x++)
            white += shot->Buffer[y * shot->Width + x] == 0xFFFFFF;
    EXPECT_GT(white, 10) << "the title ERROR at y 370";

    EXPECT_EQ(CloseAndWaitForExit(program, window), 255);
    EXPECT_EQ(ReadWholeFile(folder + "/silt.pref"), preferencesBefore);
}

// SDL that cannot start ends the start-up at once, after its own message: no window
// without a caption or text input is opened.
TEST_F(ProgramWindow, WithoutDisplayReportsAndEnds)
{
    RunningProgram program({"ddir", folder}, folder, false);
    EXPECT_EQ(program.WaitForExit(), 255);
    const std::string errors = program.StandardError();
    EXPECT_NE(errors.find("Initializing SDL: "), std::string::npos) << errors;
    EXPECT_EQ(errors.find("X11 setup failed"), std::string::npos) << errors;
}

TEST_F(ProgramWindow, ADisplayThatRefusesEndsTheStartUpAfterSdlsMessage)
{
    const std::string refusing = DisplayWithoutServer();
    ASSERT_FALSE(refusing.empty()) << "no free display number";
    RunningProgram program({"ddir", folder}, folder, true, refusing);
    EXPECT_EQ(program.WaitForExit(), 255);
    const std::string errors = program.StandardError();
    EXPECT_NE(errors.find("Initializing SDL: "), std::string::npos) << errors;
    EXPECT_EQ(errors.find("X11 setup failed"), std::string::npos) << errors;
}
