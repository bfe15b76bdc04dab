// Opening a save from the search screen: a tile opens its preview with the save's version
// as the date and the instant-open flag; the save opened there reaches the owner's
// callback and the browser closes; a preview closed without opening leaves nothing.
// Test labels: threads
#include <gtest/gtest.h>

#include "SearchFixture.h"
#include "client/GameSave.h"
#include "client/SaveInfo.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewView.h"
#include "ui/SaveButton.h"
#include "ui/KeyCodes.h"

using namespace searchtest;

namespace
{

// What the game screen's callback does: takes its own copy of the opened save and
// releases the browser's.
class OpeningCallback : public ControllerCallback
{
public:
    OpeningCallback(SearchController *&controller, std::vector<int> &opened) : controller(controller), opened(opened)
    {
    }
    void ControllerExit() override
    {
        SaveInfo *save = controller->GetLoadedSave();
        opened.push_back(save ? save->GetID() : 0);
        if (save)
            controller->ReleaseLoadedSave();
    }

private:
    SearchController *&controller;
    std::vector<int> &opened;
};

class SearchPreviewTest : public SearchScreenTest
{
protected:
    void OpenWithSave(int id, int version)
    {
        ServeSaves(FrontPage, 1, {{id, "Bridge", "bob", true, version}});
        controller = new SearchController(new OpeningCallback(controller, opened));
        view = controller->GetView();
        model = controller->GetModel();
        engine.ShowWindow(view);
        Settle();
        ASSERT_EQ(view->saveButtons.size(), 1u);
    }
    // The preview's two downloads of an instant open: the information and the data.
    void ServeSave(int id, int version)
    {
        const std::string date = std::to_string(version);
        Route("/Browse/View.json?ID=" + std::to_string(id) + "&Date=" + date,
              FakeHttpServer::Ok("{\"ID\": " + std::to_string(id) +
                                 R"(, "ScoreUp": 1, "ScoreDown": 0, "ScoreMine": 0, "Username": "bob",)"
                                 R"( "Name": "Bridge", "Description": "", "DateCreated": 1, "Date": 2,)"
                                 R"( "Published": true, "Favourite": false, "Comments": 0, "Views": 1,)"
                                 "\"Version\": " + date + R"(, "Tags": []})"));
        GameSave save(1, 1);
        const std::vector<char> data = save.Serialise();
        server.Route(StaticServerHost, "/" + std::to_string(id) + "_" + date + ".kvs",
                     FakeHttpServer::Ok(std::string(data.begin(), data.end())));
    }
    // Frames until the browser has closed; false only past the bound against a hang.
    bool TickUntilClosed()
    {
        return StepUntil([&] { engine.Tick(); }, [&] { return !opened.empty(); });
    }

    std::vector<int> opened;
};
} // namespace

TEST_F(SearchPreviewTest, ASaveOpenedInThePreviewReachesTheOwnerAndTheBrowserCloses)
{
    OpenWithSave(77, 5);
    ServeSave(77, 5);
    engine.ForwardKeyPress(KeyLeftCtrl, 0, false, true, false);
    ASSERT_TRUE(controller->GetInstantOpen());
    canvas->FillRect(520, 915, 560, 30, 255, 255, 255, 255);
    view->saveButtons[0]->DoOpen();
    // The strip beneath the preview is darkened, nothing around it.
    EXPECT_LT(PixR(At(533, 920)), 120);
    EXPECT_LT(PixR(At(1065, 939)), 120);
    EXPECT_EQ(PixR(At(532, 920)), 255);
    EXPECT_EQ(PixR(At(1066, 930)), 255);
    EXPECT_EQ(PixR(At(600, 919)), 255);
    PreviewController *preview = controller->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetSaveID(), 77);
    EXPECT_EQ(preview->GetSaveDate(), 5);
    EXPECT_TRUE(preview->WantsOpen());
    EXPECT_EQ(engine.CurrentWindow, preview->GetView());

    ASSERT_TRUE(TickUntilClosed());
    EXPECT_EQ(opened, std::vector<int>{77});
    EXPECT_EQ(controller->GetPreview(), nullptr);
    EXPECT_EQ(controller->GetLoadedSave(), nullptr);
    EXPECT_NE(engine.CurrentWindow, view);
    EXPECT_FALSE(controller->HasExited);
}

TEST_F(SearchPreviewTest, APreviewClosedWithoutOpeningLeavesTheBrowserOpen)
{
    OpenWithSave(78, 0);
    // The preview's downloads of a plain open, refused.
    Route("/Browse/View.json?ID=78", Status(404));
    Route("/Browse/Comments.json?ID=78&Start=0&Count=20", Status(404));
    server.Route(StaticServerHost, "/78.kvs", Status(404));
    view->saveButtons[0]->DoOpen();
    PreviewController *preview = controller->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->WantsOpen());
    EXPECT_EQ(preview->GetSaveDate(), 0);
    preview->Exit();
    engine.Tick();
    EXPECT_EQ(controller->GetPreview(), nullptr);
    EXPECT_EQ(engine.CurrentWindow, view);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(controller->GetLoadedSave(), nullptr);

    // A second tile opening replaces any preview still open.
    view->saveButtons[0]->DoOpen();
    // The first is marked, since the new one may well be made at the freed one's address.
    PreviewController *first = controller->GetPreview();
    ASSERT_NE(first, nullptr);
    first->HasExited = true;
    controller->OpenPreview(78, 0);
    ASSERT_NE(controller->GetPreview(), nullptr);
    EXPECT_FALSE(controller->GetPreview()->HasExited) << "a fresh preview";
}
