// The real program with saves named on its command line (a local file, and an online save
// link answered by the fake save server), and the first run on a large desktop (the test
// display is 3300 by 2000) with its one-time question.
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "DisplayTools.h"
#include "client/FakeHttpServer.h"
#include "client/GameSave.h"
#include "client/OnlineAddresses.h"
#include "graphics/PictureFiles.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
class CommandLineSavesWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeTemporaryFolder();
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void NotFirstRun() const { std::ofstream(folder + "/silt.pref") << "{\n}\n"; }

    // A save of a diamond bar from (400, 300) to (499, 309), written by the project's writer.
    static std::vector<char> GoodSave()
    {
        auto sim = std::make_unique<Simulation>();
        for (int y = 300; y < 310; y++)
            for (int x = 400; x < 500; x++)
                sim->CreatePart(-1, x, y, PT_DMND);
        std::unique_ptr<GameSave> save(sim->SaveAll(true));
        return save->Serialise();
    }
    void WriteGoodSave(const std::string &name) const
    {
        const std::vector<char> bytes = GoodSave();
        std::ofstream(folder + "/" + name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

    // Pixels of the picture inside the rectangle that are not black.
    static int Lit(const ImageBuffer &image, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                n += image.Buffer[y * image.Width + x] != 0;
        return n;
    }
    static bool BarShown(const ImageBuffer &image) { return Lit(image, 400, 300, 500, 310) > 900; }
    // Pixels of exactly that colour in the whole picture.
    static int CountColour(const ImageBuffer &image, Pixel colour)
    {
        int n = 0;
        for (int i = 0; i < image.Width * image.Height; i++)
            n += image.Buffer[i] == colour;
        return n;
    }
    static void PressKey(const std::string &key)
    {
        RunCommand("xdotool mousemove 800 700 sleep 0.2 key " + key);
    }

    std::string folder;
};
} // namespace

TEST_F(CommandLineSavesWindow, ARelativeOpenInsideTheDataFolderShowsTheSave)
{
    SKIP_WITHOUT_DISPLAY();
    NotFirstRun();
    WriteGoodSave("bar.sbx");
    RunningProgram program({"ddir", folder, "open", "bar.sbx"}, folder);
    const unsigned long window = FindProgramWindow();
    ASSERT_NE(window, 0u) << program.StandardError();
    ASSERT_TRUE(WaitUntilDrawn(window, folder));
    // Keys reach the game only once the save is open: until then a notice may take them.
    const auto opened = ScreenshotWhen(window, folder, BarShown);
    ASSERT_TRUE(opened && BarShown(*opened));
    HideGameHud();
    const auto shot = ScreenshotWhen(window, folder, [](const ImageBuffer &image)
                                     { return BarShown(image) && Lit(image, 0, 0, 390, 800) == 0; });
    ASSERT_TRUE(shot);
    WritePng(*shot, "open-save.png");
    EXPECT_GT(Lit(*shot, 400, 300, 500, 310), 900);
    EXPECT_EQ(Lit(*shot, 0, 0, 390, 800), 0) << "nothing but the bar";
    EXPECT_EQ(Lit(*shot, 800, 0, 1600, 800), 0) << "no error dialogue";
    EXPECT_EQ(CloseAndWaitForExit(program, window), 0) << program.StandardError();
}

TEST_F(CommandLineSavesWindow, ASaveLinkOpensTheServersSave)
{
    SKIP_WITHOUT_DISPLAY();
    NotFirstRun();
    const std::vector<char> bytes = GoodSave();
    ASSERT_FALSE(bytes.empty());
    FakeHttpServer server;
    server.Route(SaveServerHost, "/Browse/View.json?ID=1234",
                 FakeHttpServer::Ok(R"({"ID": 1234, "Name": "Diamond bar", "Username": "bob", "Version": 1})"));
    server.Route(StaticServerHost, "/1234.kvs", FakeHttpServer::Ok(std::string(bytes.begin(), bytes.end())));
    // The start-up requests get no answer: the program must still quit at once.
    RunningProgram program({"ddir", folder, "proxy:" + server.Address(), "sbxsave", "sbxsave:1234"}, folder);
    const unsigned long window = FindProgramWindow();
    ASSERT_NE(window, 0u) << program.StandardError();
    ASSERT_TRUE(WaitUntilDrawn(window, folder));
    // Keys reach the game only once the save is open: until then a notice may take them.
    const auto opened = ScreenshotWhen(window, folder, BarShown);
    ASSERT_TRUE(opened && BarShown(*opened));
    HideGameHud();
    const auto shot = ScreenshotWhen(window, folder, [](const ImageBuffer &image)
                                     { return BarShown(image) && Lit(image, 0, 0, 390, 800) == 0; });
    ASSERT_TRUE(shot);
    WritePng(*shot, "e2e-sbxsave.png");
    EXPECT_GT(Lit(*shot, 400, 300, 500, 310), 900);
    EXPECT_EQ(Lit(*shot, 0, 0, 390, 800), 0) << "nothing but the bar";
    EXPECT_EQ(Lit(*shot, 800, 0, 1600, 800), 0) << "no error dialogue";
    EXPECT_EQ(server.RequestsFor("/Browse/View.json?ID=1234").size(), 1u);
    EXPECT_EQ(server.RequestsFor("/1234.kvs").size(), 1u);
    EXPECT_EQ(CloseAndWaitForExit(program, window), 0) << program.StandardError();
}

TEST_F(CommandLineSavesWindow, AFileThatCannotBeOpenedShowsAnErrorUntilReturn)
{
    SKIP_WITHOUT_DISPLAY();
    NotFirstRun();
    std::ofstream(folder + "/bad.sbx") << "KVS1 not a save";
    std::ofstream(folder + "/empty.sbx").flush();
    for (const char *name : {"missing.sbx", "empty.sbx", "bad.sbx"})
    {
        RunningProgram program({"ddir", folder, "open", name}, folder);
        const unsigned long window = FindProgramWindow();
        ASSERT_NE(window, 0u) << program.StandardError();
        // The red title of the error dialogue in the middle of the window.
        const auto showsError = [](const ImageBuffer &image) { return CountColour(image, 0xFF4020) > 20; };
        auto shot = ScreenshotWhen(window, folder, showsError);
        ASSERT_TRUE(shot);
        EXPECT_TRUE(showsError(*shot)) << name;
        PressKey("Return");
        HideGameHud();
        shot = ScreenshotWhen(window, folder, [](const ImageBuffer &image) { return Lit(image, 0, 0, 1600, 800) == 0; });
        ASSERT_TRUE(shot);
        EXPECT_EQ(Lit(*shot, 0, 0, 1600, 800), 0) << name << ": the empty game view is back";
        EXPECT_EQ(CloseAndWaitForExit(program, window), 0) << program.StandardError();
    }
}

TEST_F(CommandLineSavesWindow, AFirstRunOnALargeDesktopAsksAndCancelShrinks)
{
    SKIP_WITHOUT_DISPLAY();
    RunningProgram program({"ddir", folder}, folder);
    const unsigned long window = FindProgramWindow();
    ASSERT_NE(window, 0u) << program.StandardError();
    EXPECT_EQ(WindowSize(window), std::make_pair(3234, 1880));
    // The gold title of the question.
    const auto asks = [](const ImageBuffer &image) { return CountColour(image, 0xFFD820) > 20; };
    const auto shot = ScreenshotWhen(window, folder, asks);
    ASSERT_TRUE(shot);
    WritePng(*shot, "large-screen-question.png");
    EXPECT_TRUE(asks(*shot));
    RunCommand("xdotool mousemove 1600 1400 sleep 0.2 key Escape");
    RetryUntil([&] { return WindowSize(window) == std::make_pair(1617, 940); }, 200);
    EXPECT_EQ(WindowSize(window), std::make_pair(1617, 940));
    // A first run also asks about the desktop installation; it is cancelled too, so that
    // no dialogue is left open at the quit.
    const auto install = ScreenshotWhen(window, folder, asks);
    if (install && asks(*install))
    {
        RunCommand("xdotool mousemove 800 700 sleep 0.2 key Escape");
        ScreenshotWhen(window, folder, [&](const ImageBuffer &image) { return !asks(image); });
    }
    EXPECT_EQ(CloseAndWaitForExit(program, window), 0) << program.StandardError();
    Json::Value root;
    std::ifstream file(folder + "/silt.pref");
    Json::CharReaderBuilder builder;
    std::string errors;
    ASSERT_TRUE(Json::parseFromStream(builder, file, &root, &errors)) << errors;
    EXPECT_EQ(root["Scale"].asInt(), 1);
}
