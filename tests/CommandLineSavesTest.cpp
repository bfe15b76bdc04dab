// The saves named on the command line, headless: the link rules, the loading notice's
// pixels, and local files opened into the game's simulation or refused with an error.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CommandLineSaves.h"
#include "LargeScreen.h"
#include "TempFolder.h"
#include "client/Client.h"
#include "client/FakeHttpServer.h"
#include "client/OnlineAddresses.h"
#include "client/http/HttpClient.h"
#include "client/GameSave.h"
#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Label.h"
#include "ui/ToolkitFixture.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
// A row with a non-zero id expects success and its message is not looked at.
struct LinkCase
{
    const char *link;
    int id;              // 0: refused
    const char *message; // the refusal's text
};

class SaveLinkTest : public testing::TestWithParam<LinkCase>
{
};

// Runs once for each row below. ADD_FAILURE is reached only if the call returns instead of
// throwing, and an exception of a type not derived from std::runtime_error fails the test as well.
TEST_P(SaveLinkTest, IdOrRefusal)
{
    const LinkCase c = GetParam();
    if (c.id)
    {
        EXPECT_EQ(SaveIdFromLink(c.link), c.id);
        return;
    }
    try
    {
        SaveIdFromLink(c.link);
        ADD_FAILURE() << c.link << " was accepted";
    }
    catch (const std::runtime_error &error)
    {
        EXPECT_STREQ(error.what(), c.message) << c.link;
    }
}

// The number ends at the first character that is not a digit, so "12abc" gives 12. Nothing between
// the prefix and the end or '#' is "No Save ID", while text without a leading number, or the
// number 0, is "Invalid Save ID". A wrong prefix is refused before any number matters, as
// "sbxsav:1" shows.
INSTANTIATE_TEST_SUITE_P(Links, SaveLinkTest,
                         testing::Values(LinkCase{"sbxsave:1234#x", 1234, ""}, LinkCase{"sbxsave:77", 77, ""},
                                         LinkCase{"sbxsave:12abc", 12, ""}, LinkCase{"sbxsave:#", 0, "No Save ID"},
                                         LinkCase{"sbxsave:", 0, "No Save ID"},
                                         LinkCase{"sbxsave:abc", 0, "Invalid Save ID"},
                                         LinkCase{"sbxsave:0", 0, "Invalid Save ID"},
                                         LinkCase{"http://example.com/1234", 0, "Invalid save link"},
                                         LinkCase{"sbxsav:1", 0, "Invalid save link"},
                                         LinkCase{"", 0, "Invalid save link"}));

// The required size is twice the 1617 by 940 window: 3234 by 1880. The screen of 3300 by 2000
// exceeds it in both directions.
TEST(LargeScreenTest, MessageNamesTheDesktopAndTheDoubledWindow)
{
    EXPECT_EQ(LargeScreenMessage(3300, 2000),
              "Switching to double size mode since your screen was determined to be large enough: 3300x2000 "
              "detected, 3234x1880 required\nTo undo this, hit Cancel. You can toggle double size mode in settings "
              "at any time.");
}

// Gives each test a real controller with its view as the current window, so an error dialogue
// shows up as a different current window.
class CommandLineSavesTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        controller = std::make_unique<GameController>();
        engine.ShowWindow(static_cast<ui::Window *>(controller->GetView()));
    }
    // The leftover dialogue is recognised by comparing with the controller's view, so the
    // controller can be reset only after that check.
    void TearDown() override
    {
        // An error dialogue left open is the test's to delete.
        if (engine.CurrentWindow && engine.CurrentWindow != static_cast<ui::Window *>(controller->GetView()))
            delete engine.CurrentWindow;
        controller.reset();
        ToolkitTest::TearDown();
    }

    Simulation &Sim() { return *controller->GetModel()->GetSimulation(); }
    // Walks all NPART slots instead of keeping a tally, so it reflects whatever a load left
    // behind.
    int Count(int type)
    {
        int n = 0;
        for (int i = 0; i < NPART; i++)
            n += Sim().parts[i].type == type;
        return n;
    }
    // The message of the error dialogue on top, or "" when the game view is current.
    std::string ErrorText()
    {
        // The cast gives null for the game view and for no window at all, and both count as "no
        // error".
        auto *error = dynamic_cast<ErrorMessage *>(engine.CurrentWindow);
        if (!error)
            return "";
        // Depends on the message label being component 1 of the error dialogue; changing the order
        // in which that dialogue adds its components breaks these tests.
        return dynamic_cast<ui::Label *>(error->GetComponent(1))->Text;
    }

    std::unique_ptr<GameController> controller;
    TempFolder folder;
};

// A round trip: stone is saved to bytes and written to a file, the simulation is cleared and given
// one grain of dust, and the file is opened over it.
TEST_F(CommandLineSavesTest, AGoodFileFillsTheSimulation)
{
    for (int x = 100; x < 120; x++)
        Sim().CreatePart(-1, x, 200, PT_STNE);
    std::unique_ptr<GameSave> save(Sim().SaveAll(true));
    const std::vector<char> bytes = save->Serialise();
    ASSERT_FALSE(bytes.empty());
    TempFolder::Write(folder / "good.sbx", std::string(bytes.begin(), bytes.end()));
    Sim().Clear();
    Sim().CreatePart(-1, 300, 300, PT_DUST); // cleared before the load

    OpenLocalSave(controller.get(), folder / "good.sbx");
    // The view still being current means that no error dialogue was opened.
    EXPECT_EQ(engine.CurrentWindow, static_cast<ui::Window *>(controller->GetView()));
    // One particle for each x from 100 to 119. The missing dust shows that loading replaces the
    // contents and does not add to them.
    EXPECT_EQ(Count(PT_STNE), 20);
    EXPECT_EQ(Count(PT_DUST), 0);
}

TEST_F(CommandLineSavesTest, FilesThatCannotBeOpenedShowWhy)
{
    OpenLocalSave(controller.get(), folder / "missing.sbx");
    EXPECT_EQ(ErrorText(), "Could not open file");
    delete engine.CurrentWindow;
    // ErrorText reads only the top window, so each case has to get rid of its dialogue before the
    // next one starts.
    engine.CloseWindow();

    TempFolder::Write(folder / "empty.sbx", "");
    OpenLocalSave(controller.get(), folder / "empty.sbx");
    EXPECT_EQ(ErrorText(), "Could not read file");
    delete engine.CurrentWindow;
    engine.CloseWindow();

    TempFolder::Write(folder / "bad.sbx", "KVS1 this is not a save at all");
    OpenLocalSave(controller.get(), folder / "bad.sbx");
    const std::string text = ErrorText();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The check after it wants a reason to follow the heading, without fixing its wording.
    EXPECT_EQ(text.rfind("Could not open save file:\n", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("Could not open save file:\n").size());
}

// Goes through the failures in the order a load meets them: a link without an id, save information
// that is not found, then good information whose save file is not found.
TEST_F(CommandLineSavesTest, AnOnlineSaveThatCannotBeFetchedShowsWhy)
{
    OpenOnlineSave(controller.get(), "sbxsave:#");
    EXPECT_EQ(ErrorText(), "No Save ID");
    delete engine.CurrentWindow;
    engine.CloseWindow();

    // The save server's answers, reached through the proxy setting.
    FakeHttpServer server;
    Client::Instance().SetProxy(server.Address());
    const auto notFound = FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    server.Route(SaveServerHost, "/Browse/View.json?ID=1234", notFound);
    OpenOnlineSave(controller.get(), "sbxsave:1234");
    EXPECT_EQ(ErrorText(), "Could not load save info");
    delete engine.CurrentWindow;
    engine.CloseWindow();

    // Routing the same address again changes the answer from 404 to success, which takes the load
    // one stage further to the file itself.
    server.Route(SaveServerHost, "/Browse/View.json?ID=1234", FakeHttpServer::Ok(R"({"ID": 1234})"));
    server.Route(StaticServerHost, "/1234.kvs", notFound);
    OpenOnlineSave(controller.get(), "sbxsave:1234");
    EXPECT_EQ(ErrorText(), "Could not load save\nHTTP Error 404: Not Found");
    HttpInit(nullptr);
}

TEST_F(CommandLineSavesTest, AnOnlineSaveLinkLoadsTheServersSave)
{
    for (int x = 100; x < 120; x++)
        Sim().CreatePart(-1, x, 200, PT_STNE);
    std::unique_ptr<GameSave> save(Sim().SaveAll(true));
    const std::vector<char> bytes = save->Serialise();
    Sim().Clear();

    FakeHttpServer server;
    Client::Instance().SetProxy(server.Address());
    server.Route(SaveServerHost, "/Browse/View.json?ID=1234",
                 FakeHttpServer::Ok(R"({"ID": 1234, "Name": "Stones", "Username": "bob"})"));
    server.Route(StaticServerHost, "/1234.kvs", FakeHttpServer::Ok(std::string(bytes.begin(), bytes.end())));
    // The part from '#' on must not reach the server: both routes are registered for plain 1234.
    OpenOnlineSave(controller.get(), "sbxsave:1234#comments");
    HttpInit(nullptr);
    EXPECT_EQ(ErrorText(), "");
    EXPECT_EQ(Count(PT_STNE), 20);
    // One request for the information and one for the save file, with nothing fetched twice.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(CommandLineSavesTest, LoadingNoticePixels)
{
    canvas->Clear();
    canvas->FillRect(0, 0, WINDOWW, WINDOWH, 100, 100, 100, 255);
    DrawLoadingNotice(canvas, WINDOWW, WINDOWH);
    // The centre of 1617 × 940 is (808, 470): the box from (707, 444), 202 by 52.
    const int dark = (100 * 45) >> 8; // black at alpha 210 over grey 100
    // 100 * 45 is 4500, and shifted right by 8 that is 17, so the box is 0x111111. The pixel just
    // left of it keeps the grey 0x64.
    EXPECT_EQ(At(707, 444), Pixel(dark << 16 | dark << 8 | dark));
    EXPECT_EQ(At(706, 444), 0x646464u);
    // The white frame at alpha 180 over the darkened box.
    const int frame = (255 * 180 + dark * 75) >> 8;
    // 45900 + 17 * 75 is 47175, which shifts down to 184. The box ends at (908, 495), so both
    // corners tested lie one pixel inside it.
    EXPECT_EQ(At(708, 445), Pixel(frame << 16 | frame << 8 | frame));
    EXPECT_EQ(At(907, 494), Pixel(frame << 16 | frame << 8 | frame));
    // The text in light blue from x = 808 − width / 2, y = 465.
    const int textX = 808 - Canvas::TextWidth("Loading save...") / 2;
    // A result of 774 means a text width of 68 or 69, as the halving rounds down.
    EXPECT_EQ(textX, 774);
    int blue = 0;
    // Only pixels of the full text colour count; blended glyph edges do not match, hence a lower
    // limit and not an exact number.
    for (int y = 465; y < 477; y++)
        for (int x = textX; x < textX + Canvas::TextWidth("Loading save..."); x++)
            blue += At(x, y) == 0x8C8CFFu;
    EXPECT_GT(blue, 20);
    for (int y = 446; y < 465; y++)
        EXPECT_NE(At(800, y), 0x8C8CFFu) << y;
    // Kept for looking at by eye; no check depends on the picture.
    WritePng(FramePart(canvas->GetFrame(), 680, 420, 256, 100), "loading-notice.png");
}
} // namespace
