// The search screen driven through the engine: the typed-search delay, Return, the page
// field, the wheel, Escape, sort and filters with and without a user, the selection and
// the bulk actions with their questions, task windows, texts and refreshes.
// Test labels: threads
#include <gtest/gtest.h>

#include "SearchFixture.h"
#include "tasks/TaskWindow.h"
#include "ui/Button.h"
#include "ui/KeyCodes.h"
#include "ui/Textbox.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"

using namespace searchtest;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace
{
// Drives the search screen through the engine against a fake server and judges it by the requests
// that reach the server, the model's state and the current window. A test serves its answers, acts
// on the screen, and lets Settle() take results over before it looks at them. The typing delay
// runs on a clock set by the test. The bulk tests begin with OpenWithSaves(), then follow a task
// window by ticking until its status, an error or the refresh appears.
class SearchControllerTest : public SearchScreenTest
{
protected:
    // The clock stays at this value until the next call, so a test steps over the typing delay
    // without waiting.
    void SetTime(std::int64_t ms) { Platform::SetTimeMsOverride(ms); }
    // The bulk tests: a moderator sees three saves of a query, published as given.
    void OpenWithSaves(const std::vector<bool> &published)
    {
        // The saves are bob's. For a plain user the delete button is off unless the own-saves
        // filter is on, so the log-in is a moderator's.
        LogIn(User::ElevationModerator);
        std::vector<Save> saves;
        for (std::size_t i = 0; i < published.size(); i++)
            saves.push_back({42 + int(i), "Save", "bob", published[i]});
        ServeSaves(QueryTarget("mine"), int(saves.size()), saves);
        OpenSettled();
        // The second search of the test, after the front page. The search counts expected in the
        // bulk tests start from these two.
        view->Search("mine");
        Settle();
        ASSERT_EQ(view->saveButtons.size(), saves.size());
    }
    TaskWindow *CurrentTask() const { return dynamic_cast<TaskWindow *>(engine.CurrentWindow); }
    // Frames until the running task has posted a status; false only past the bound
    // against a hang.
    bool TickUntilStatus(TaskWindow *task)
    {
        // The answer to the task's request should be held at a gate, so that the task cannot end
        // while this still reads its status line.
        return StepUntil([&] { engine.Tick(); }, [&] { return !task->statusLine->GetText().empty(); });
    }
    // Frames until an error message is current; false only past the bound.
    bool TickUntilError()
    {
        return StepUntil([&] { engine.Tick(); },
                         [&] { return dynamic_cast<ErrorMessage *>(engine.CurrentWindow) != nullptr; });
    }
    // Frames until the refresh that a task asked for has been taken over.
    void SettleRefresh(std::size_t searches)
    {
        // The count is of all searches since the screen opened. A request counts once the server
        // has seen it, before its result is taken over, hence the Settle() after it.
        StepUntil([&] { engine.Tick(); }, [&] { return SaveSearches().size() >= searches; });
        Settle();
    }
};
} // namespace

TEST_F(SearchControllerTest, OpeningSearchesTheFrontPageWithItsTags)
{
    OpenSettled();
    EXPECT_THAT(SaveSearches(), ElementsAre("GET " + FrontPage));
    EXPECT_THAT(TagSearches(), ElementsAre("GET " + TagsTarget));
    EXPECT_TRUE(view->IsFocused(view->searchField));
}

TEST_F(SearchControllerTest, TypingSearchesSixHundredMillisecondsAfterTheLastKeystroke)
{
    ServeSaves(QueryTarget("lavas"), 0, {});
    OpenSettled();
    SetTime(1000);
    Type("lava");
    SetTime(1300);
    Type("s");
    // 800 ms after "lava" but 500 after the "s": the later keystroke has started the delay again,
    // so it ends at 1900.
    SetTime(1800);
    engine.Tick();
    EXPECT_EQ(SaveSearches().size(), 1u);
    SetTime(1901);
    engine.Tick();
    Settle();
    EXPECT_THAT(SaveSearches(), ElementsAre("GET " + FrontPage, "GET " + QueryTarget("lavas")));
    SetTime(5000);
    engine.Tick();
    EXPECT_EQ(SaveSearches().size(), 2u);
}

TEST_F(SearchControllerTest, ShortTextsWaitForReturnAndAnEmptyFieldSearchesTheFrontPage)
{
    ServeSaves(QueryTarget("ab"), 0, {});
    OpenSettled();
    SetTime(1000);
    Type("ab");
    // 2000 ms on, long past the delay, the two letters have still not been searched for.
    SetTime(3000);
    engine.Tick();
    EXPECT_EQ(SaveSearches().size(), 1u);
    Key(KeyReturn);
    Settle();
    EXPECT_EQ(SaveSearches().back(), "GET " + QueryTarget("ab"));

    Key(KeyBackspace);
    Key(KeyBackspace);
    EXPECT_EQ(view->searchField->GetText(), "");
    // The clock stood at 3000 for both backspaces, so 3601 is just past their delay. The empty
    // text is searched although it is shorter than "ab".
    SetTime(3601);
    engine.Tick();
    Settle();
    EXPECT_THAT(SaveSearches(), ElementsAre("GET " + FrontPage, "GET " + QueryTarget("ab"), "GET " + FrontPage));
}

TEST_F(SearchControllerTest, AnImmediateSearchDuringARunningOneStartsOnceThatIsTakenOver)
{
    ServeSaves(QueryTarget("now"), 0, {});
    // Shut before the screen opens, so that the front page search is still running when the next
    // one is asked for. OpenSettled() would wait here for a result that cannot come yet.
    ThreadGate::Instance().Shut();
    Open();
    view->Search("now");
    EXPECT_EQ(model->GetLastQuery(), "");
    ThreadGate::Instance().Open();
    Settle();   // takes the front page over
    engine.Tick(); // starts the waiting search
    Settle();
    EXPECT_EQ(SaveSearches().back(), "GET " + QueryTarget("now"));
    EXPECT_EQ(model->GetLastQuery(), "now");
}

TEST_F(SearchControllerTest, ClearButtonSearchesTheFrontPageAtOnce)
{
    ServeSaves(QueryTarget("abcd"), 0, {});
    OpenSettled();
    view->Search("abcd");
    Settle();
    // The button is known by its place alone; the cast leaves null if something else stands there.
    ui::Button *clear = nullptr;
    for (ui::Component *component : view->Components)
        if (component->Position == ui::Point(1438, 10))
            clear = dynamic_cast<ui::Button *>(component);
    ASSERT_NE(clear, nullptr);
    Click(clear);
    EXPECT_EQ(view->searchField->GetText(), "");
    Settle();
    EXPECT_EQ(SaveSearches().back(), "GET " + FrontPage);
}

TEST_F(SearchControllerTest, PagingByWheelAndByTheTypedPage)
{
    // 200 results of a query: 10 pages.
    for (int page : {1, 2, 10})
        ServeSaves(QueryTarget("deep", page), 200, Saves(20));
    OpenSettled();
    view->Search("deep");
    Settle();
    EXPECT_EQ(model->GetPageCount(), 10);

    engine.ForwardMouseWheel(800, 500, 1); // up on page 1: nothing
    engine.ForwardMouseWheel(800, 500, -1);
    Settle();
    EXPECT_EQ(model->GetPageNum(), 2);

    view->FocusComponent(view->pageTextbox);
    view->pageTextbox->SetText("");
    Type("99");
    // The field itself limits the number to the page count as it is typed, while the page changes
    // after a delay.
    EXPECT_EQ(view->pageTextbox->GetText(), "10");
    engine.Tick();
    EXPECT_EQ(model->GetPageNum(), 2);
    // The typed page applies on the first tick after its delay.
    ASSERT_TRUE(StepUntil([&] { engine.Tick(); }, [&] { return model->GetPageNum() == 10; }));
    Settle();
    EXPECT_EQ(model->GetPageNum(), 10);
    EXPECT_EQ(SaveSearches().back(), "GET " + QueryTarget("deep", 10));

    const std::size_t searches = SaveSearches().size();
    engine.ForwardMouseWheel(800, 500, -1); // down on the last page: nothing
    // Below the first page, the current page and past the last: each call must return without a
    // request.
    controller->SetPage(0);
    controller->SetPage(-3);
    controller->SetPage(10);
    controller->SetPage(11);
    EXPECT_EQ(SaveSearches().size(), searches);
    EXPECT_EQ(model->GetPageNum(), 10);
}

TEST_F(SearchControllerTest, ToggleSortAlternatesAndRestartsAtPageOne)
{
    // %3A is a colon, so the model's "new" travels as "sort:date" in the query. "best" adds
    // nothing, which makes the second toggle's request the front page's.
    ServeSaves("/Browse.json?Start=0&Count=20&Search_Query=sort%3Adate", 0, {});
    OpenSettled();
    controller->ToggleSort();
    Settle();
    EXPECT_EQ(model->GetSort(), "new");
    EXPECT_EQ(SaveSearches().back(), "GET /Browse.json?Start=0&Count=20&Search_Query=sort%3Adate");
    controller->ToggleSort();
    Settle();
    EXPECT_EQ(model->GetSort(), "best");
    EXPECT_EQ(SaveSearches().back(), "GET " + FrontPage);
}

TEST_F(SearchControllerTest, LoggedOutTheFiltersAndBulkButtonsAreDisabledAndStayOff)
{
    OpenSettled();
    for (ui::Button *button : {view->ownButton, view->favButton, view->favouriteSelected, view->unpublishSelected,
                               view->removeSelected})
        EXPECT_FALSE(button->Enabled);
    controller->SetOwnSavesFilter(true);
    Settle();
    controller->SetFavouritesFilter(true);
    Settle();
    EXPECT_FALSE(model->GetShowOwn());
    EXPECT_FALSE(model->GetShowFavourite());
    // The opening search and one for each filter call: the search runs although the filter stays
    // off.
    EXPECT_EQ(SaveSearches().size(), 3u);
    controller->SetSaveSelected(7, true);
    EXPECT_TRUE(model->GetSelected().empty());
}

TEST_F(SearchControllerTest, FiltersExcludeEachOtherAndLoggingOutTurnsMyOwnOff)
{
    // The own-saves filter is sent as a category naming the logged-in user; %3A is a colon.
    const std::string own = "/Browse.json?Start=0&Count=20&Search_Query=&Category=by%3Aalice";
    const std::string favourites = "/Browse.json?Start=0&Count=20&Search_Query=&Category=Favourites";
    ServeSaves(own, 0, {});
    ServeSaves(favourites, 0, {});
    LogIn();
    OpenSettled();
    EXPECT_TRUE(view->ownButton->Enabled);
    EXPECT_TRUE(view->favButton->Enabled);
    EXPECT_TRUE(view->favouriteSelected->Enabled);
    EXPECT_FALSE(view->removeSelected->Enabled);
    EXPECT_FALSE(view->unpublishSelected->Enabled);

    Click(view->favButton);
    Settle();
    EXPECT_TRUE(model->GetShowFavourite());
    EXPECT_EQ(SaveSearches().back(), "GET " + favourites);
    EXPECT_EQ(view->favouriteSelected->GetText(), "Unfavourite");
    // Set through the controller and not by a click, so both buttons have to take their state from
    // the model.
    controller->SetOwnSavesFilter(true);
    Settle();
    EXPECT_TRUE(model->GetShowOwn());
    EXPECT_FALSE(model->GetShowFavourite());
    EXPECT_FALSE(view->favButton->GetToggleState());
    EXPECT_TRUE(view->ownButton->GetToggleState());
    EXPECT_EQ(SaveSearches().back(), "GET " + own);
    EXPECT_TRUE(view->removeSelected->Enabled);

    // Logging out is enough to start a new search; without a user the own-saves filter has no name
    // to ask for.
    LogOut();
    Settle();
    EXPECT_FALSE(model->GetShowOwn());
    EXPECT_FALSE(view->ownButton->GetToggleState());
    EXPECT_FALSE(view->ownButton->Enabled);
    EXPECT_FALSE(view->favButton->Enabled);
    EXPECT_FALSE(view->removeSelected->Enabled);
    EXPECT_EQ(model->GetPageNum(), 1);
    EXPECT_EQ(SaveSearches().back(), "GET " + FrontPage);
}

TEST_F(SearchControllerTest, EscapeLeavesWithoutEndingTheController)
{
    OpenSettled();
    engine.ForwardKeyPress(KeyLeftCtrl, 0, false, true, false);
    EXPECT_TRUE(controller->GetInstantOpen());
    engine.ForwardKeyRelease(KeyLeftCtrl, 0, false, false, false);
    EXPECT_FALSE(controller->GetInstantOpen());
    // Ctrl stays down this time. Its release would go to another window, so leaving has to clear
    // the flag.
    engine.ForwardKeyPress(KeyLeftCtrl, 0, false, true, false);
    Key(KeyEscape);
    EXPECT_NE(engine.CurrentWindow, view);
    EXPECT_EQ(exits, 1);
    // The callback has been told, yet the controller has not ended, so the same view can be shown
    // again below.
    EXPECT_FALSE(controller->HasExited);
    EXPECT_FALSE(controller->GetInstantOpen());
    EXPECT_EQ(controller->GetLoadedSave(), nullptr);
    // Shown again, it still holds its results.
    engine.ShowWindow(view);
    EXPECT_EQ(model->GetLastQuery(), "");
}

TEST_F(SearchControllerTest, DeletingAsksForTheCountAndRunsARemovalTask)
{
    OpenWithSaves({true, true, true});
    controller->SetSaveSelected(42, true);
    Click(view->removeSelected);
    EXPECT_NE(dynamic_cast<ConfirmPrompt *>(engine.CurrentWindow), nullptr);
    EXPECT_THAT(CurrentTexts(), Contains("Delete saves"));
    EXPECT_THAT(CurrentTexts(), Contains("Are you sure you want to delete 1 save?"));
    // Cancelling keeps the selection, so the two saves added next make three and the question
    // turns plural.
    Key(KeyEscape); // cancels
    EXPECT_EQ(engine.CurrentWindow, view);
    EXPECT_EQ(model->GetSelected().size(), 1u);

    controller->SetSaveSelected(43, true);
    controller->SetSaveSelected(44, true);
    Click(view->removeSelected);
    EXPECT_THAT(CurrentTexts(), Contains("Are you sure you want to delete 3 saves?"));
    CloseDialogues();

    // Each answer waits at a gate until the task's first status has been seen.
    for (int id : {42, 43, 44})
        Route("/Browse/Delete.json?ID=" + std::to_string(id) + "&Mode=Delete&Key=skey",
              {FakeHttpServer::Gate(), FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n{\"Status\":1}"),
               FakeHttpServer::Close()});
    // Starts the task directly, in place of a yes to the question closed above.
    controller->removeSelectedC();
    TaskWindow *task = CurrentTask();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->title, "Removing saves");
    EXPECT_TRUE(model->GetSelected().empty());
    // The first status has to be read before a gate opens; after that the task may move on to the
    // next save.
    ASSERT_TRUE(TickUntilStatus(task));
    EXPECT_EQ(task->statusLine->GetText(), "Deleting save [42] ...");
    for (int i = 0; i < 3; i++)
        server.OpenGate();
    ASSERT_TRUE(TickUntilViewShows());
    EXPECT_EQ(Lines("GET /Browse/Delete.json").size(), 3u);
    // The search started at once and the task's refresh.
    SettleRefresh(4);
    // Two searches from OpenWithSaves() and two that the deletion brings: 2 + 2.
    EXPECT_EQ(SaveSearches().size(), 4u);
}

TEST_F(SearchControllerTest, AFailedDeleteStopsWithItsTextAndStillRefreshes)
{
    OpenWithSaves({true, true});
    // Save 43 gets no answer of its own, since the task must stop at 42 and not ask for it.
    Route("/Browse/Delete.json?ID=42&Mode=Delete&Key=skey",
          FakeHttpServer::Ok(R"({"Status": 0, "Error": "Save is locked"})"));
    controller->SetSaveSelected(42, true);
    controller->SetSaveSelected(43, true);
    controller->removeSelectedC();
    ASSERT_TRUE(TickUntilError());
    EXPECT_THAT(CurrentTexts(), Contains("Failed to delete [42]: Save is locked"));
    EXPECT_EQ(Lines("GET /Browse/Delete.json").size(), 1u);
    CloseDialogues();
    SettleRefresh(4);
    EXPECT_EQ(SaveSearches().size(), 4u);
}

TEST_F(SearchControllerTest, PublishingAndUnpublishing)
{
    OpenWithSaves({true, false});
    controller->SetSaveSelected(42, true);
    controller->SetSaveSelected(43, true);
    // One unpublished save in the selection, 43, is enough to turn the button from unpublishing to
    // publishing.
    EXPECT_EQ(view->unpublishSelected->GetText(), "Publish");
    Click(view->unpublishSelected);
    EXPECT_THAT(CurrentTexts(), Contains("Publish Saves"));
    EXPECT_THAT(CurrentTexts(), Contains("Are you sure you want to publish 2 saves?"));
    CloseDialogues();

    // A publish failure names no server text.
    Route("/Browse/View.json?ID=42&Key=skey", FakeHttpServer::Ok(R"({"Status": 0, "Error": "No"})"));
    // True publishes. This goes by View.json, while unpublishing below goes by Delete.json with a
    // mode of its own.
    controller->unpublishSelectedC(true);
    EXPECT_EQ(CurrentTask()->title, "Publishing Saves");
    ASSERT_TRUE(TickUntilError());
    EXPECT_THAT(CurrentTexts(), Contains("Failed to publish [42], is this save yours?"));
    CloseDialogues();
    // The selection stays; the refresh empties it.
    SettleRefresh(3);
    EXPECT_TRUE(model->GetSelected().empty());

    // Selected anew because the refresh has just emptied the selection.
    controller->SetSaveSelected(42, true);
    // UnpublishSelected() asks the question; unpublishSelectedC() does the work without asking.
    controller->UnpublishSelected(false);
    EXPECT_THAT(CurrentTexts(), Contains("Unpublish Saves"));
    EXPECT_THAT(CurrentTexts(), Contains("Are you sure you want to unpublish 1 save?"));
    CloseDialogues();
    Route("/Browse/Delete.json?ID=42&Mode=Unpublish&Key=skey",
          FakeHttpServer::Ok(R"({"Status": 0, "Error": "Too late"})"));
    controller->unpublishSelectedC(false);
    EXPECT_EQ(CurrentTask()->title, "Unpublishing Saves");
    ASSERT_TRUE(TickUntilError());
    EXPECT_THAT(CurrentTexts(), Contains("Failed to unpublish [42]: Too late"));
    CloseDialogues();
    SettleRefresh(4);
}

TEST_F(SearchControllerTest, FavouringTheSelection)
{
    OpenWithSaves({true, true});
    Route("/Browse/Favourite.json?ID=42&Key=skey", FakeHttpServer::Ok(R"({"Status": 1})"));
    Route("/Browse/Favourite.json?ID=43&Key=skey", FakeHttpServer::Ok(R"({"Status": 0, "Error": "Full"})"));
    controller->SetSaveSelected(42, true);
    controller->SetSaveSelected(43, true);
    Click(view->favouriteSelected);
    // No question comes first: the click leads straight to the task window.
    ASSERT_NE(CurrentTask(), nullptr);
    EXPECT_EQ(CurrentTask()->title, "Favouring saves");
    EXPECT_TRUE(model->GetSelected().empty());
    ASSERT_TRUE(TickUntilError());
    EXPECT_THAT(CurrentTexts(), Contains("Failed to favourite [43]: Full"));
    CloseDialogues();
    EXPECT_EQ(Lines("GET /Browse/Favourite.json").size(), 2u);
    // No refresh follows a favourite.
    for (int i = 0; i < 5; i++)
        engine.Tick();
    EXPECT_EQ(SaveSearches().size(), 2u);
}

TEST_F(SearchControllerTest, ATaskOutlivingTheControllerWritesNothingFreed)
{
    OpenWithSaves({true});
    // The answer waits at a gate until the controller is gone.
    Route("/Browse/Delete.json?ID=42&Mode=Delete&Key=skey",
          {FakeHttpServer::Gate(), FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n{\"Status\":1}"),
           FakeHttpServer::Close()});
    controller->SetSaveSelected(42, true);
    controller->removeSelectedC();
    TaskWindow *task = CurrentTask();
    ASSERT_NE(task, nullptr);
    // The game screen goes at shutdown while the task still runs.
    ASSERT_TRUE(engine.RemoveCoveredWindow(view));
    // The view has been taken out of the engine first; otherwise closing the task window would
    // lead back to it.
    delete controller;
    // Cleared so that nothing after this, the fixture's clean-up included, uses the old pointers
    // again.
    controller = nullptr;
    view = nullptr;
    // From here the task finishes with its controller gone, which is the case under test.
    server.OpenGate();
    // The pointer is compared and not followed, as the window may already be deleted.
    EXPECT_TRUE(StepUntil([&] { engine.Tick(); }, [&] { return engine.CurrentWindow != task; }));
    EXPECT_NE(engine.CurrentWindow, task);
    EXPECT_EQ(Lines("GET /Browse/Delete.json").size(), 1u);
}
