// The screens the game opens and what it takes back from them: the save browser, the
// preview (against the fake save server), the tag editor, login and profile, the file
// browser, the local save window and the upload window; and when exited screens go.
// Test labels: threads
#include "GameSavesFixture.h"

#include "screens/filebrowser/FileBrowserActivity.h"
#include "screens/localsave/LocalSaveActivity.h"
#include "screens/login/LoginController.h"
#include "screens/login/LoginView.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewFixture.h"
#include "screens/preview/PreviewModel.h"
#include "screens/preview/PreviewView.h"
#include "screens/profile/ProfileActivity.h"
#include "screens/search/SearchController.h"
#include "screens/stamps/LocalBrowserController.h"
#include "screens/search/SearchModel.h"
#include "screens/search/SearchView.h"
#include "screens/tags/TagsController.h"
#include "screens/tags/TagsView.h"
#include "screens/upload/ServerSaveActivity.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Textbox.h"
#include "ui/dialogues/SaveIDMessage.h"

namespace
{
// Opens each screen from the controller, acts as its user would, and checks what the game takes
// back: a save, a file or nothing. Most screens follow one path: they become the current window,
// set HasExited when they close, and are deleted by the controller in the next Tick; the save
// browser is kept. Loading from a screen takes an undo step first, which the tests show by drawing
// a particle beforehand and bringing it back. Server answers are routed before the screen opens,
// because its requests can start at once.
class OpeningsTest : public GameSavesTest
{
protected:
    // Save 7 of the fake server: its information, a small save of bands of LAVA, WATR,
    // SAND, PLNT and GOLD, and a page of comments.
    void ServeSave7()
    {
        previewtest::InfoReply info;
        server.Route(SaveServerHost, previewtest::InfoPath(7), FakeHttpServer::Ok(info.Json()));
        server.Route(StaticServerHost, previewtest::DataPath(7), FakeHttpServer::Ok(previewtest::SaveBytes(40, 20)));
        server.Route(SaveServerHost, previewtest::CommentsPath(7, 0),
                     FakeHttpServer::Ok(previewtest::CommentsJson(previewtest::NumberedComments(2))));
        // No avatars: the requests end at once.
        for (const char *user : {"bob", "user1", "user2"})
            server.Route(StaticServerHost, std::string("/avatars/") + user + ".sbi", previewtest::Status(404, "Not Found"));
    }
    // Empty answers to the browser's searches, so that its threads end at once.
    void ServeEmptySearches()
    {
        // The query is part of the routed path, so a test that searches for other text needs a
        // route of its own.
        for (const std::string query : {"", "lava"})
            server.Route(SaveServerHost, "/Browse.json?Start=0&Count=20&Search_Query=" + query,
                         FakeHttpServer::Ok(R"({"Count": 0, "Saves": []})"));
        server.Route(SaveServerHost, "/Browse/Tags.json?Start=0&Count=24",
                     FakeHttpServer::Ok(R"({"TagTotal": 0, "Tags": []})"));
    }
    bool PreviewLoaded()
    {
        // The preview's information and its save data arrive separately, so each pointer is tested
        // before the next is followed. The preview is fetched anew on each try because a Tick can
        // delete it.
        return TickUntil([&] {
            PreviewController *preview = controller->GetActivePreview();
            return preview && preview->GetSaveInfo() && preview->GetSaveInfo()->GetGameSave();
        });
    }
};

// --- The save browser and the preview ---

TEST_F(OpeningsTest, TheBrowserFromTheButtonHasAnEmptyQueryAndIsKeptForTheGamesLife)
{
    ServeEmptySearches();
    controller->OpenSearch("");
    SearchController *search = controller->GetSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(Engine().CurrentWindow, search->GetView());
    EXPECT_EQ(search->GetView()->searchField->GetText(), "");

    Key(KeyEscape);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    // A frame is when exited screens are deleted, so the pointer is compared only after one has
    // passed.
    Engine().Tick();
    EXPECT_EQ(controller->GetSearch(), search) << "the browser never reports an exit";
    controller->OpenSearch("lava");
    EXPECT_EQ(controller->GetSearch(), search);
    EXPECT_EQ(search->GetView()->searchField->GetText(), "lava");
    Key(KeyEscape);
}

TEST_F(OpeningsTest, ASaveOpenedFromTheBrowserLoadsAfterAnUndoStep)
{
    ServeEmptySearches();
    std::unique_ptr<SaveInfo> chosen = OnlineSave(77, PT_DUST);
    // Water that the load has to replace, and that the undo at the end has to bring back.
    Put(PT_WATR, 300, 300);
    controller->OpenSearch("");
    Key(KeyEscape); // closed with nothing opened: nothing loads
    EXPECT_EQ(Model().GetSave(), nullptr);
    EXPECT_TRUE(Model().GetHistory().empty());

    controller->OpenSearch("");
    SearchController *search = controller->GetSearch();
    // The test still owns this save through chosen, so the browser only borrows it and has to let
    // go of it on exit.
    search->GetModel()->SetLoadedSave(chosen.get()); // as its preview leaves it
    // The exit itself loads the save; no Tick is needed before the checks.
    search->Exit();
    ASSERT_NE(Model().GetSave(), nullptr);
    EXPECT_EQ(Model().GetSave()->GetID(), 77);
    EXPECT_EQ(search->GetLoadedSave(), nullptr) << "released";
    EXPECT_EQ(Count(PT_DUST), 1);
    EXPECT_EQ(Count(PT_WATR), 0);

    controller->HistoryRestore();
    EXPECT_EQ(Count(PT_WATR), 1);
}

TEST_F(OpeningsTest, APreviewClosedLoadsNothingAndOneOpenedLoadsWithAnUndoStep)
{
    ServeSave7();
    Put(PT_METL, 300, 300);

    controller->OpenSavePreview(7, 0, false);
    ASSERT_NE(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(Engine().CurrentWindow, controller->GetActivePreview()->GetView());
    // Waits for the whole save before closing, so the checks that follow show that even a fully
    // loaded preview is not taken over.
    ASSERT_TRUE(PreviewLoaded());
    Key(KeyEscape);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    EXPECT_EQ(Model().GetSave(), nullptr);
    EXPECT_TRUE(Model().GetHistory().empty());
    // Escape only marks the preview as exited; this frame deletes it.
    Engine().Tick();
    EXPECT_EQ(controller->GetActivePreview(), nullptr) << "deleted the frame after its exit";

    controller->OpenSavePreview(7, 0, false);
    ASSERT_TRUE(PreviewLoaded());
    controller->GetActivePreview()->DoOpen();
    // The load follows some frames after DoOpen, so the test runs frames until the model has a
    // save.
    ASSERT_TRUE(TickUntil([&] { return Model().GetSave() != nullptr; }));
    EXPECT_EQ(Model().GetSave()->GetID(), 7);
    EXPECT_EQ(Count(PT_METL), 0);
    EXPECT_GT(Count(PT_LAVA), 0);
    // Exactly one step, and it comes from the opened preview, since the closed one left the
    // history empty.
    EXPECT_EQ(Model().GetHistory().size(), 1u);
    Engine().Tick();
    EXPECT_EQ(controller->GetActivePreview(), nullptr);

    controller->HistoryRestore();
    EXPECT_EQ(Count(PT_METL), 1);
    EXPECT_EQ(Count(PT_LAVA), 0);
}

TEST_F(OpeningsTest, ThePreviewOfTheCurrentSaveNeedsOne)
{
    // With no current save the call does nothing: no preview and no change of window.
    controller->OpenSavePreview();
    EXPECT_EQ(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(Engine().CurrentWindow, &View());

    std::unique_ptr<SaveInfo> online = OnlineSave(7, PT_DUST);
    controller->LoadSave(online.get());
    controller->OpenSavePreview();
    ASSERT_NE(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(controller->GetActivePreview()->GetSaveID(), 7);
    EXPECT_EQ(controller->GetActivePreview()->GetSaveDate(), 0);
    // Looking at the current save must not by itself ask for it to be opened again.
    EXPECT_FALSE(controller->GetActivePreview()->GetModel()->GetDoOpen());
}

// --- Tags, login and profile ---

TEST_F(OpeningsTest, TagsNeedAnOnlineSaveWithAnIdAndEachOpeningMakesAFreshEditor)
{
    controller->OpenTags();
    EXPECT_EQ(ShownError(), std::make_pair(std::string("Error"), std::string("No save open")));
    Dismiss();
    // An id of 0 marks a save that the server does not know, and it is refused just as if no save
    // were open.
    std::unique_ptr<SaveInfo> noID = OnlineSave(0, PT_DUST);
    controller->LoadSave(noID.get());
    controller->OpenTags();
    EXPECT_EQ(ShownError(), std::make_pair(std::string("Error"), std::string("No save open")));
    Dismiss();
    EXPECT_EQ(controller->GetTagsWindow(), nullptr);

    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST);
    controller->LoadSave(online.get());
    controller->OpenTags();
    TagsController *first = controller->GetTagsWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Engine().CurrentWindow, first->GetView());
    // Compares pointers: the editor works on the model's own save, not on a copy.
    EXPECT_EQ(first->GetSave(), Model().GetSave());
    Key(KeyEscape);
    EXPECT_TRUE(first->HasExited);
    EXPECT_EQ(Engine().CurrentWindow, &View());

    // No frame has passed, so the exited editor is still held when the next is opened. The
    // controller must replace it rather than show it again, and first must not be used after this.
    controller->OpenTags();
    ASSERT_NE(controller->GetTagsWindow(), nullptr);
    EXPECT_FALSE(controller->GetTagsWindow()->HasExited) << "a new editor";
    EXPECT_EQ(Engine().CurrentWindow, controller->GetTagsWindow()->GetView());
}

TEST_F(OpeningsTest, TheLoginScreenIsDeletedTheFrameAfterItExits)
{
    controller->OpenLogin();
    LoginController *login = controller->GetLoginWindow();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(Engine().CurrentWindow, login->GetView());
    login->Exit(); // as its cancel button does
    EXPECT_TRUE(login->HasExited);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    // The delay lets code that still holds the pointer, like this test, read HasExited after the
    // exit. After the next Tick the pointer is dead.
    EXPECT_EQ(controller->GetLoginWindow(), login) << "kept until the next frame";
    Engine().Tick();
    EXPECT_EQ(controller->GetLoginWindow(), nullptr);
}

TEST_F(OpeningsTest, TheStampBrowserIsDeletedTheFrameAfterItExits)
{
    controller->OpenStamps();
    LocalBrowserController *browser = controller->GetLocalBrowser();
    ASSERT_NE(browser, nullptr);
    Key(KeyEscape);
    // Read before the Tick, which deletes the browser.
    EXPECT_TRUE(browser->HasExited);
    EXPECT_EQ(Engine().CurrentWindow, &View());
    Engine().Tick();
    EXPECT_EQ(controller->GetLocalBrowser(), nullptr);
}

TEST_F(OpeningsTest, TheProfileNeedsALoggedInUserElseLoginOpens)
{
    // Nobody is logged in yet, so the login screen takes the place of the profile.
    controller->OpenProfile();
    ASSERT_NE(controller->GetLoginWindow(), nullptr);
    EXPECT_EQ(Engine().CurrentWindow, controller->GetLoginWindow()->GetView());
    Key(KeyEscape);

    LogIn(5, "alice");
    // The answers are failures on purpose: the test only needs the requests to end and their path
    // to name the right user.
    server.Route(SaveServerHost, "/User.json?Name=alice", previewtest::Status(404, "Not Found"));
    server.Route(StaticServerHost, "/avatars/alice.sbi", previewtest::Status(404, "Not Found"));
    controller->OpenProfile();
    EXPECT_NE(dynamic_cast<ProfileActivity *>(Engine().CurrentWindow), nullptr);
    // The request is made in the background, so it has to be waited for before it can be looked
    // up.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(server.RequestsFor("/User.json?Name=alice").size(), 1u) << "the profile of the logged-in user";
}

// --- Local files ---

TEST_F(OpeningsTest, AFileChosenInTheBrowserBecomesCurrentAndUndoReturns)
{
    std::unique_ptr<SaveFile> file = LocalFile("pond.kvs", PT_DUST);
    Put(PT_WATR, 300, 300);
    controller->OpenLocalBrowse();
    auto *browser = dynamic_cast<FileBrowserActivity *>(Engine().CurrentWindow);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->directory, "Saves/");
    browser->SelectSave(file.get()); // as a click on its tile does
    // The browser may be gone after this, so its pointer is not used again.
    DeleteIfExited(browser);
    Engine().Tick();
    EXPECT_EQ(Engine().CurrentWindow, &View());
    ASSERT_NE(Model().GetSaveFile(), nullptr);
    EXPECT_EQ(Model().GetSaveFile()->GetFilename(), "Saves/pond.kvs");
    EXPECT_EQ(Count(PT_DUST), 1);
    EXPECT_EQ(Count(PT_WATR), 0);

    controller->HistoryRestore();
    EXPECT_EQ(Count(PT_WATR), 1);
    EXPECT_EQ(Count(PT_DUST), 0);
}

TEST_F(OpeningsTest, WithoutACurrentFileTheNameDialogueOpensAndItsFileBecomesCurrent)
{
    Put(PT_DUST, 100, 100);
    controller->OpenLocalSaveWindow(true);
    auto *window = dynamic_cast<LocalSaveActivity *>(Engine().CurrentWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetSaveFile().GetGameSave(), nullptr);
    // The window already holds the simulation as a save when it opens, here the one particle drawn
    // above.
    EXPECT_EQ(window->GetSaveFile().GetGameSave()->particlesCount, 1);

    window->GetNameBox()->SetText("pond");
    window->Save();
    DeleteIfExited(window);
    // The typed name gains the folder and the extension: "pond" becomes Saves/pond.kvs, relative
    // to the test's own working folder.
    EXPECT_TRUE(std::filesystem::exists("Saves/pond.kvs"));
    ASSERT_NE(Model().GetSaveFile(), nullptr);
    EXPECT_EQ(Model().GetSaveFile()->GetFilename(), "Saves/pond.kvs");
    EXPECT_EQ(Count(PT_DUST), 1);

    // The right part of the save button asks for a name even with a current file.
    controller->OpenLocalSaveWindow(false);
    // The earlier window has been deleted, so the pointer is fetched again before use.
    window = dynamic_cast<LocalSaveActivity *>(Engine().CurrentWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSaveFile().GetFilename(), "Saves/pond.kvs");
}

// --- Uploads ---

TEST_F(OpeningsTest, UploadingNeedsALoggedInUser)
{
    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST, "");
    controller->LoadSave(online.get());
    // Runs both ways of uploading through the same checks by calling them as member pointers.
    for (void (GameController::*upload)() : {&GameController::SaveAsCurrent, &GameController::OpenSaveWindow})
    {
        (controller.get()->*upload)();
        EXPECT_EQ(ShownError(),
                  std::make_pair(std::string("Error"), std::string("You need to login to upload saves.")));
        Dismiss();
        EXPECT_EQ(Engine().CurrentWindow, &View());
    }
    // The refusal comes before anything is sent to the server.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(OpeningsTest, AnotherUsersSaveGetsTheUploadDialogueFromTheLeftPart)
{
    // The save's author differs from the user who logs in below, and that decides between the
    // dialogue and an upload at once.
    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST, "maker");
    controller->LoadSave(online.get());
    LogIn(5, "alice");
    controller->SaveAsCurrent();
    auto *dialogue = dynamic_cast<ServerSaveActivity *>(Engine().CurrentWindow);
    ASSERT_NE(dialogue, nullptr);
    // The same class serves as dialogue and as progress window, so the size tells which of the two
    // was opened.
    EXPECT_EQ(dialogue->Size, ui::Point(ServerSaveActivity::Width, ServerSaveActivity::Height));
    EXPECT_EQ(dialogue->GetSave().GetID(), 77);
    EXPECT_TRUE(server.RequestsFor("/Save.api").empty());
}

TEST_F(OpeningsTest, AFirstUploadBecomesCurrentAlreadyVotedUpByItsAuthor)
{
    server.Route(SaveServerHost, "/Save.api", FakeHttpServer::Ok("OK 1234"));
    // A vote would succeed if it were sent, so the empty request list at the end shows that the
    // controller held it back.
    server.Route(SaveServerHost, "/Vote.api", FakeHttpServer::Ok("OK"));
    LogIn(5, "alice");
    Put(PT_DUST, 100, 100);
    controller->OpenSaveWindow();
    auto *dialogue = dynamic_cast<ServerSaveActivity *>(Engine().CurrentWindow);
    ASSERT_NE(dialogue, nullptr);
    // A simulation never uploaded has id 0. The server's answer "OK 1234" then supplies the number
    // that the current save carries.
    EXPECT_EQ(dialogue->GetSave().GetID(), 0);
    EXPECT_EQ(dialogue->GetSave().GetUserName(), "alice");
    dialogue->GetNameField()->SetText("Pond");
    dialogue->Save();
    DeleteIfExited(dialogue);

    ASSERT_EQ(server.RequestsFor("/Save.api").size(), 1u);
    SaveInfo *current = Model().GetSave();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetID(), 1234);
    EXPECT_EQ(current->GetName(), "Pond");
    EXPECT_EQ(current->GetVote(), 1);
    EXPECT_EQ(current->GetVotesUp(), 1);
    EXPECT_NE(dynamic_cast<SaveIDMessage *>(Engine().CurrentWindow), nullptr);
    Dismiss();

    // Both directions are tried, as the vote of 1 set by the upload has to block a change as well
    // as a repeat.
    controller->Vote(1);
    controller->Vote(-1);
    EXPECT_TRUE(server.RequestsFor("/Vote.api").empty());
}

TEST_F(OpeningsTest, OnesOwnSaveIsUploadedAgainAtOnce)
{
    server.Route(SaveServerHost, "/Save.api", FakeHttpServer::Ok("OK 77"));
    std::unique_ptr<SaveInfo> online = OnlineSave(77, PT_DUST, "alice");
    controller->LoadSave(online.get());
    LogIn(5, "alice");
    // Drawn after the load, so that the simulation differs from the save it came from and the last
    // checks can tell the two apart.
    Put(PT_WATR, 300, 300);

    controller->SaveAsCurrent();
    auto *window = dynamic_cast<ServerSaveActivity *>(Engine().CurrentWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Size, ui::Point(ServerSaveActivity::NowWidth, ServerSaveActivity::NowHeight)) << "no dialogue";
    // The upload runs while frames pass, and its window closes by itself once it is done.
    ASSERT_TRUE(TickUntil([&] { return Engine().CurrentWindow == &View(); }));
    ASSERT_EQ(server.RequestsFor("/Save.api").size(), 1u);

    // The simulation as it was uploaded is current again, with the drawn water.
    ASSERT_NE(Model().GetSave(), nullptr);
    EXPECT_EQ(Model().GetSave()->GetID(), 77);
    // Going back to the save as first loaded would leave only the dust, so the water proves that
    // the uploaded state is the current one.
    EXPECT_EQ(Count(PT_WATR), 1);
    EXPECT_EQ(Count(PT_DUST), 1);
}
} // namespace
