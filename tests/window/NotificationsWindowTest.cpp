// The real program against a loopback save server and update host, reached through the
// proxy argument: the start-up answers announce one server notification and a newer
// stable build, and the game window shows both as notification buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DisplayTools.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "graphics/PictureFiles.h"

namespace
{
constexpr Pixel Gold = 0xFFD820;

// Gold pixels of the close button of the notification row whose top is at y.
int GoldInCloseButton(const ImageBuffer &image, int y)
{
    int n = 0;
    for (int row = y; row < y + 15 && row < image.Height; row++)
        for (int x = 1580; x < 1595 && x < image.Width; x++)
            n += image.Buffer[row * image.Width + x] == Gold;
    return n;
}
} // namespace

TEST(NotificationsWindow, TheStartupAnswersShowAServerNotificationAndAnUpdate)
{
    SKIP_WITHOUT_DISPLAY();
    const std::string folder = MakeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder + "/silt.pref") << "{\n}\n"; // not a first run: no installation question
    FakeHttpServer server;
    server.Route(SaveServerHost, "/Startup.json",
                 FakeHttpServer::Ok(R"({"Notifications": [{"Text": "Read the news", "Link": "https://example.test/n"}]})"));
    server.Route(UpdateServerHost, "/SBX/Startup.json",
                 FakeHttpServer::Ok(R"({"Updates": {"Stable": {"Major": 92, "Minor": 2, "Build": 333,)"
                                    R"( "File": "/s333", "Changelog": ""}}})"));
    {
        RunningProgram program({"ddir", folder, "proxy:" + server.Address()}, folder);
        const unsigned long window = FindProgramWindow();
        ASSERT_NE(window, 0u) << program.StandardError();
        const auto bothShown = [](const ImageBuffer &image) {
            return GoldInCloseButton(image, 877) > 10 && GoldInCloseButton(image, 860) > 10;
        };
        const auto shot = ScreenshotWhen(window, folder, bothShown);
        ASSERT_TRUE(shot);
        WritePng(*shot, "e2e-notifications.png");
        EXPECT_TRUE(bothShown(*shot));
        EXPECT_EQ(GoldInCloseButton(*shot, 843), 0) << "two notifications, no more";
        EXPECT_EQ(CloseAndWaitForExit(program, window), 0) << program.StandardError();
    }
    EXPECT_EQ(server.RequestsFor("/Startup.json").size(), 1u);
    EXPECT_EQ(server.RequestsFor("/SBX/Startup.json").size(), 1u);
    std::filesystem::remove_all(folder);
}
