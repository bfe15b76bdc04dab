// The stamps browser on a real stamp library in the test's working folder: pages of 20,
// the tile grid, the page controls, typed page numbers, the wheel, selecting and deleting
// stamps on their task, rescanning, opening a stamp (with ctrl held) and Escape.
// Test labels: threads
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FrontEnd.h"
#include "WaitUntil.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/RequestBroker.h"
#include "client/SaveFile.h"
#include "graphics/PictureFiles.h"
#include "screens/ControllerCallback.h"
#include "screens/GameScreenFixture.h"
#include "screens/stamps/LocalBrowserController.h"
#include "screens/stamps/LocalBrowserModel.h"
#include "screens/stamps/LocalBrowserView.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "tasks/TaskWindow.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/SaveButton.h"
#include "ui/Textbox.h"
#include "ui/TileRegions.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "screens/CountingCallback.h"

namespace
{
// The Client and the broker are shared by the whole test program, so what a test leaves in them
// would reach the next one. SetUp and TearDown therefore both bring the stamp list in line with
// the current folder.
class StampsBrowserTest : public GameScreenTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, since it moves into the fresh folder; reading the list
        // earlier would take in the stamps of the old one.
        GameScreenTest::SetUp();
        Client::Instance().ReadStampList(); // none in the fresh folder
    }
    void TearDown() override
    {
        // Deleting null does nothing, so tests that never open the browser are fine. A test that
        // deletes it early must set the pointer to null, or it would be deleted twice.
        delete browser;
        // No thumbnail of the tiles stays with the broker after the test.
        RequestBroker::Instance().Shutdown();
        GameScreenTest::TearDown();
        // Back in the first folder: leave the client with that folder's stamps, not the test's.
        Client::Instance().ReadStampList();
    }

    // Stamps made through the Client, as the game makes them: the last is the newest.
    std::vector<std::string> AddStamps(int count, bool withParticles = false)
    {
        // The names are returned in the order of making, oldest first, while the browser shows the
        // newest first. With 21 stamps, tile 0 is names[20]. The simulation is cleared before each
        // stamp and once at the end.
        std::vector<std::string> names;
        for (int i = 0; i < count; i++)
        {
            Sim().Clear();
            if (withParticles)
            {
                static const int types[] = {PT_WATR, PT_LAVA, PT_PLNT, PT_DUST, PT_METL};
                // Size and material change with i, 14 by 10 for the first and 17 by 11 for the
                // second with five materials in turn, so neighbouring stamps have different
                // pictures.
                Sim().CreatePartsRadius(40, 30, 14 + i * 3, 10 + i, types[i % 5], 0);
                Sim().CreatePartsRadius(70, 40, 6, 6, PT_FIRE, 0);
            }
            else
                Sim().CreatePart(-1, 10 + i, 10, PT_DUST, 0);
            // The saved area belongs to this function and is freed at the end of each round.
            // AddStamp only gets the plain pointer and returns the name it chose.
            std::unique_ptr<GameSave> save(Sim().SaveArea(0, 0, 99, 59, true));
            const std::string name = Client::Instance().AddStamp(save.get());
            // A failure is recorded but does not stop the loop, so the list has as many entries as
            // were asked for.
            EXPECT_FALSE(name.empty());
            names.push_back(name);
        }
        Sim().Clear();
        return names;
    }
    // A list file of that many names with no stamp files behind them: pages without
    // thumbnails to render.
    static void ListOnly(int count)
    {
        std::filesystem::create_directories("stamps");
        // The names stay distinct by two numbers: the second runs from 0 to 199, and then the
        // first goes up by one. Entry 200 is thus (0x20000001, 0).
        std::string bytes;
        for (int k = 0; k < count; k++)
            bytes += Client::StampName(0x20000000 + k / 200, k % 200);
        // The closing zero byte is built with a count, because a plain "\0" literal would be read
        // as an empty string and add nothing.
        TempFolder::Write("stamps/stamps.def", bytes + std::string(1, '\0'));
        Client::Instance().ReadStampList();
    }
    void Open()
    {
        // The old pointer is overwritten, so an earlier browser must be deleted before this is
        // called again. The callback counts the exits in the fixture's own counter.
        browser = new LocalBrowserController(new CountingCallback(exits));
        view = static_cast<LocalBrowserView *>(browser->GetView());
        engine.ShowWindow(view);
    }
    // An empty box counts as page 0, because stoi throws on an empty string.
    int Page() { return view->pageTextbox->GetText().empty() ? 0 : std::stoi(view->pageTextbox->GetText()); }
    std::vector<std::string> TileNames()
    {
        std::vector<std::string> names;
        for (ui::SaveButton *tile : view->stampButtons)
            names.push_back(tile->GetSaveFile()->GetFilename());
        return names;
    }
    // True only when all three are visible. False does not mean that all are hidden, so tests for
    // hiding look at each one separately.
    bool PageControlsShown()
    {
        return view->pageTextbox->Visible && view->pageLabel->Visible && view->pageCountLabel->Visible;
    }
    // A release on the tile's selection box, as a click there gives.
    void ClickSelectionBox(ui::SaveButton *tile)
    {
        // The box is in the upper right corner: for a tile 319 wide the click lands 307 pixels
        // from its left edge and 12 below its top.
        const ui::Point at = tile->ScreenPosition() + ui::Point(tile->Size.X - 12, 12);
        Click(at.X, at.Y);
    }
    // Every label's text of the current window, panels' children included.
    std::vector<std::string> ShownTexts()
    {
        std::vector<std::string> texts;
        auto add = [&](ui::Component *component) {
            if (auto *label = dynamic_cast<ui::Label *>(component))
                texts.push_back(label->GetText());
        };
        // Reads the current window and not the view, so it works for a prompt lying on top. Only
        // one level of panels is searched, and the texts come in the order of the components.
        for (ui::Component *component : engine.CurrentWindow->Components)
        {
            add(component);
            if (auto *panel = dynamic_cast<ui::Panel *>(component))
                for (ui::Component *child : panel->Children)
                    add(child);
        }
        return texts;
    }
    // Ticks until the condition holds, giving worker threads time.
    template <typename Condition> bool TickUntil(Condition condition)
    {
        // The condition is tried before any tick, so a state already reached costs no frame.
        return condition() || StepUntil(
                                  [&] {
                                      // Each step runs a frame and then hands over the requests
                                      // the broker has finished. Without the second call a
                                      // finished thumbnail might never reach its tile.
                                      engine.Tick();
                                      RequestBroker::Instance().DeliverCompleted();
                                  },
                                  condition);
    }

    // The test library builds a new fixture for every test, so these start from zero and null each
    // time. The pointers are valid only after Open.
    int exits = 0;
    LocalBrowserController *browser = nullptr;
    LocalBrowserView *view = nullptr;
};

TEST_F(StampsBrowserTest, PagesHoldTwentyStampsNewestFirst)
{
    // One stamp more than a page holds: page 1 runs from names[20] down to names[1], and the
    // oldest is left alone on page 2.
    const std::vector<std::string> names = AddStamps(21);
    Open();
    ASSERT_EQ(view->stampButtons.size(), 20u);
    // Newest first: the 21st stamp made leads page 1.
    EXPECT_EQ(TileNames().front(), names[20]);
    EXPECT_EQ(TileNames().back(), names[1]);
    EXPECT_EQ(view->pageCountLabel->GetText(), "of 2");
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(view->previousButton->Visible);
    EXPECT_TRUE(view->nextButton->Visible);

    ClickOn(view->nextButton);
    ASSERT_EQ(TileNames(), std::vector<std::string>{names[0]});
    const ui::SaveButton *only = view->stampButtons[0];
    // The single tile on page 2 sits in the first place of the grid, whatever its number in the
    // whole list.
    EXPECT_EQ(only->Position, ui::Point(2, 52));
    EXPECT_EQ(Page(), 2);
    EXPECT_TRUE(view->previousButton->Visible);
    EXPECT_FALSE(view->nextButton->Visible) << "the last page";
    EXPECT_EQ(view->pageTextbox->GetText(), "2");

    engine.ForwardMouseWheel(600, 400, 1); // up: back to page 1
    EXPECT_EQ(view->stampButtons.size(), 20u);
    EXPECT_EQ(Page(), 1);
    engine.ForwardMouseWheel(600, 400, 1); // no page before the first
    EXPECT_EQ(Page(), 1);
}

TEST_F(StampsBrowserTest, TwentyStampsAreOnePageAndNoneShowNoPageControls)
{
    // Exactly one full page, the edge case of the page count: 20 stamps must not give an empty
    // second page.
    AddStamps(20);
    Open();
    EXPECT_EQ(view->stampButtons.size(), 20u);
    EXPECT_EQ(view->pageCountLabel->GetText(), "of 1");
    EXPECT_TRUE(PageControlsShown());
    EXPECT_FALSE(view->nextButton->Visible);
    EXPECT_FALSE(view->previousButton->Visible);
    // Deleted and set to null here, since Open is about to store a new browser in the same
    // pointer.
    delete browser;
    browser = nullptr;

    std::filesystem::remove_all("stamps");
    // Removing the folder does not touch the list the Client holds in memory, so it has to be read
    // again.
    Client::Instance().ReadStampList();
    Open();
    // A model of its own, reading the same Client. It counts one page even with no stamps, so the
    // view cannot go by the page count alone when it hides the controls.
    LocalBrowserModel model;
    EXPECT_EQ(model.GetPageCount(), 1);
    EXPECT_TRUE(view->stampButtons.empty());
    EXPECT_FALSE(view->pageTextbox->Visible);
    EXPECT_FALSE(view->pageLabel->Visible);
    EXPECT_FALSE(view->pageCountLabel->Visible);
    EXPECT_FALSE(view->nextButton->Visible);
    EXPECT_FALSE(view->previousButton->Visible);
    // The rescan button stays, as it is the way to get stamps back when the list is empty.
    EXPECT_TRUE(view->undeleteButton->Visible);
}

TEST_F(StampsBrowserTest, TilesFillFiveColumnsAndFourRowsAndThePageControlsFitTheCount)
{
    ListOnly(45); // three pages
    Open();
    ASSERT_EQ(view->stampButtons.size(), 20u);
    // The corners and a tile in between: 0 starts the grid, 4 ends the first row, 6 is row 1,
    // column 1, at (325, 270), and 19 is the last at (1294, 706). It ends at 706 + 214 = 920, two
    // pixels above the page controls.
    for (int k : {0, 4, 6, 19})
    {
        const ui::SaveButton *tile = view->stampButtons[std::size_t(k)];
        EXPECT_EQ(tile->Position, ui::Point(323 * (k % 5) + 2, 218 * (k / 5) + 52)) << k;
        EXPECT_EQ(tile->Size, ui::Point(319, 214)) << k;
        EXPECT_TRUE(tile->Selectable) << k;
        EXPECT_EQ(tile->Menu, nullptr) << k;
    }
    // A stamp without its file still has a tile, with no save in its record.
    EXPECT_EQ(view->stampButtons[0]->GetSaveFile()->GetGameSave(), nullptr);

    // Measured with the real font, as the label and the box move left when the count gets wider.
    // The right edge of the box stays at 819 - w + w - 4 = 815.
    const int w = Canvas::TextWidth("of 3");
    EXPECT_EQ(view->pageCountLabel->GetText(), "of 3");
    EXPECT_EQ(view->pageLabel->Position, ui::Point(788 - w, 922));
    EXPECT_EQ(view->pageTextbox->Position, ui::Point(819 - w, 922));
    EXPECT_EQ(view->pageTextbox->Size, ui::Point(w - 4, 16));
    EXPECT_EQ(view->undeleteButton->Position, ui::Point(1495, 922));
    EXPECT_EQ(view->nextButton->Position, ui::Point(1565, 922));
    EXPECT_EQ(view->previousButton->Position, ui::Point(2, 922));
    EXPECT_FALSE(view->removeSelected->Visible);

    engine.ForwardMouseWheel(600, 400, -1); // down: the next page
    EXPECT_EQ(Page(), 2);
}

TEST_F(StampsBrowserTest, ATypedPageIsKeptWithinThePagesAndLoadsOnceDue)
{
    ListOnly(45);
    Open();
    // Loading a page builds new tiles, so an unchanged address shows that nothing was loaded. Only
    // the address is compared.
    const ui::SaveButton *firstTile = view->stampButtons[0];
    view->FocusComponent(view->pageTextbox);
    // Emptied first so that the typed digit is the whole number. The 9 is then held at the last
    // page, and the box itself shows 3.
    view->pageTextbox->SetText("");

    // The clock may move on while the key is handled, so the due time is checked between two
    // readings instead of against one exact value.
    const int before = GetTicks();
    TypeText("9");
    const int after = GetTicks();
    EXPECT_EQ(view->pageTextbox->GetText(), "3");
    EXPECT_TRUE(view->changed);
    EXPECT_GE(view->lastChanged, before + 600);
    EXPECT_LE(view->lastChanged, after + 600);
    EXPECT_EQ(view->stampButtons[0], firstTile) << "nothing loads at once";

    // Setting the due time into the past avoids a real wait. The next tick finds it due, clears
    // the flag and loads the page.
    view->lastChanged = GetTicks() - 1; // as if 600 ms had passed
    engine.Tick();
    EXPECT_FALSE(view->changed);
    EXPECT_EQ(view->stampButtons.size(), 5u) << "page 3 of 45 stamps";
    EXPECT_EQ(Page(), 3);

    // The current page's number loads nothing.
    firstTile = view->stampButtons[0];
    // Typing the number of the page already shown still sets the timer going. When it runs out the
    // flag is cleared, but the tiles stay the same objects.
    view->pageTextbox->SetText("");
    TypeText("3");
    view->lastChanged = GetTicks() - 1;
    engine.Tick();
    EXPECT_FALSE(view->changed);
    EXPECT_EQ(view->stampButtons[0], firstTile);
}

TEST_F(StampsBrowserTest, TheDeleteQuestionCountsTheSelectedStamps)
{
    const std::vector<std::string> names = AddStamps(3);
    Open();
    // One selected stamp is enough to put the delete button in place of the page controls.
    ClickSelectionBox(view->stampButtons[0]);
    EXPECT_TRUE(view->stampButtons[0]->GetSelected());
    EXPECT_TRUE(view->removeSelected->Visible);
    EXPECT_FALSE(view->pageTextbox->Visible);
    EXPECT_FALSE(view->pageLabel->Visible);
    EXPECT_FALSE(view->pageCountLabel->Visible);

    ClickOn(view->removeSelected);
    // The cast shows that the prompt is on top, so the texts read next are its own: the title
    // first, then the question.
    ASSERT_NE(dynamic_cast<ConfirmPrompt *>(engine.CurrentWindow), nullptr);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Delete stamps", "Are you sure you want to delete 1 stamp?"}));
    Key(27); // cancelled: nothing deleted
    ASSERT_EQ(engine.CurrentWindow, view);
    EXPECT_EQ(Client::Instance().GetStampCount(), 3);

    // Cancelling kept the first tile selected, so this click makes it two, and the question
    // changes to the plural.
    ClickSelectionBox(view->stampButtons[2]);
    ClickOn(view->removeSelected);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Delete stamps", "Are you sure you want to delete 2 stamps?"}));
    Key(27);

    // Deselecting both brings the page controls back.
    ClickSelectionBox(view->stampButtons[0]);
    // With one stamp still selected the delete button has to stay. Only the last deselection
    // brings the page controls back.
    EXPECT_TRUE(view->removeSelected->Visible);
    ClickSelectionBox(view->stampButtons[2]);
    EXPECT_FALSE(view->removeSelected->Visible);
    EXPECT_TRUE(PageControlsShown());
}

TEST_F(StampsBrowserTest, DeletingRunsATaskThenEmptiesTheSelectionAndReloadsThePage)
{
    // Tiles 0 and 2 are names[3] and names[1], so the two deleted stamps are not neighbours and
    // what remains must close up.
    const std::vector<std::string> names = AddStamps(4); // tiles: names 3, 2, 1, 0
    Open();
    ClickSelectionBox(view->stampButtons[0]);
    ClickSelectionBox(view->stampButtons[2]);
    ClickOn(view->removeSelected);
    Key(13); // confirmed
    // Confirming puts the task's window in front at once, before the work is done.
    auto *progress = dynamic_cast<TaskWindow *>(engine.CurrentWindow);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->title, "Removing stamps");

    // The deleting goes on while the engine ticks, so files and tiles can only be checked once the
    // view is the current window again.
    ASSERT_TRUE(TickUntil([&] { return engine.CurrentWindow == view; }));
    EXPECT_EQ(TileNames(), (std::vector<std::string>{names[2], names[0]}));
    EXPECT_FALSE(view->removeSelected->Visible);
    EXPECT_TRUE(PageControlsShown());
    for (ui::SaveButton *tile : view->stampButtons)
        EXPECT_FALSE(tile->GetSelected());
    // The files themselves must be gone too: a stamp dropped only from the list would come back
    // with a rescan.
    EXPECT_FALSE(std::filesystem::exists("stamps/" + names[3] + ".stm"));
    EXPECT_FALSE(std::filesystem::exists("stamps/" + names[1] + ".stm"));
    EXPECT_TRUE(std::filesystem::exists("stamps/" + names[2] + ".stm"));
    // The list file was written anew: read back, it holds what is left.
    Client::Instance().ReadStampList();
    EXPECT_EQ(Client::Instance().GetStamps(0, 10), (std::vector<std::string>{names[2], names[0]}));

    // A selection made now starts afresh (after a frame, which ends the dispatch of the
    // replaced tiles).
    engine.Tick();
    ClickSelectionBox(view->stampButtons[1]);
    ClickOn(view->removeSelected);
    // One stamp, not three: the two deleted ones are no longer counted in the selection.
    EXPECT_EQ(ShownTexts().back(), "Are you sure you want to delete 1 stamp?");
    Key(27);
}

TEST_F(StampsBrowserTest, ASelectionOutlivesPagingAlthoughNewTilesStartUnselected)
{
    // Five stamps more than a page, so there is a second page to go to and come back from.
    ListOnly(25);
    Open();
    // Kept by name, because paging replaces the tile and only the name can tell that the same
    // stamp is back in first place.
    const std::string first = TileNames()[0];
    ClickSelectionBox(view->stampButtons[0]);
    // Paging by the wheel, as the page box is hidden meanwhile.
    engine.ForwardMouseWheel(600, 400, -1);
    engine.ForwardMouseWheel(600, 400, 1);
    // A frame ends the dispatch of the replaced tiles before the new ones are used.
    engine.Tick();
    ASSERT_EQ(TileNames()[0], first);
    // The new tile does not show the selection, yet the prompt still counts one stamp. The
    // selection is therefore kept apart from the tiles, and their marks alone do not tell what
    // would be deleted.
    EXPECT_FALSE(view->stampButtons[0]->GetSelected());
    EXPECT_TRUE(view->removeSelected->Visible);
    ClickOn(view->removeSelected);
    EXPECT_EQ(ShownTexts().back(), "Are you sure you want to delete 1 stamp?");
    Key(27);
}

TEST_F(StampsBrowserTest, RescanningFindsTheStampFilesAfterTheListIsLost)
{
    const std::vector<std::string> names = AddStamps(3);
    // Only the list is lost and the stamp files stay. The Client has to read again, or it would go
    // on with the list in its memory.
    std::filesystem::remove("stamps/stamps.def");
    Client::Instance().ReadStampList();
    Open();
    EXPECT_TRUE(view->stampButtons.empty());

    ClickOn(view->undeleteButton);
    ASSERT_NE(dynamic_cast<ConfirmPrompt *>(engine.CurrentWindow), nullptr);
    // The literals join into one string, so the prompt has exactly two texts.
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::string>{
                  "Rescan", "Rescanning the stamps folder can find stamps added to the stamps folder or recover "
                            "stamps when the stamps.def file has been lost or damaged. However, be warned that this "
                            "will mess up the current sorting order"}));
    Key(13);
    // Unlike deleting, the rescan shows no task window: the view is current again right after the
    // key, with the tiles already there.
    ASSERT_EQ(engine.CurrentWindow, view);
    EXPECT_EQ(view->stampButtons.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists("stamps/stamps.def"));
    EXPECT_TRUE(PageControlsShown());
}

TEST_F(StampsBrowserTest, OpeningAStampHandsItOverOnTheNextFrameAndCtrlKeepsItsPlace)
{
    const std::vector<std::string> names = AddStamps(2);
    // Each round has a browser of its own but the exit counter is shared, so it is set back to
    // zero first.
    for (bool ctrl : {false, true})
    {
        exits = 0;
        Open();
        // Ctrl is pressed after Open, because the key has to reach the new view, and before the
        // click, because it decides what opening does.
        if (ctrl)
            engine.ForwardKeyPress(306, 0, false, true, false);
        ClickOn(view->stampButtons[1]);
        EXPECT_FALSE(browser->HasExited) << "not before the next frame";
        ASSERT_NE(browser->GetOpenedStamp(), nullptr);
        // The opened stamp is a separate object and not the tile's record, so whoever takes it
        // over does not depend on the tiles.
        EXPECT_NE(browser->GetOpenedStamp(), view->stampButtons[1]->GetSaveFile()) << "a copy";
        EXPECT_EQ(browser->GetOpenedStamp()->GetFilename(), names[0]);
        EXPECT_NE(browser->GetOpenedStamp()->GetGameSave(), nullptr);
        // A plain click asks for the stamp to be moved to the front of the list; with ctrl held it
        // keeps its place.
        EXPECT_EQ(browser->GetMoveToFront(), !ctrl);

        // The click only notes the stamp. This frame carries out the exit, calls the callback once
        // and closes the window.
        engine.Tick();
        EXPECT_TRUE(browser->HasExited);
        EXPECT_EQ(exits, 1);
        EXPECT_NE(engine.CurrentWindow, view);
        // The window has just closed but the browser still exists, so it is shown again to receive
        // the key's release. It is closed once more before the browser is deleted, so that the
        // engine is not left showing it.
        engine.ShowWindow(view);
        engine.ForwardKeyRelease(306, 0, false, false, false);
        EXPECT_TRUE(browser->GetMoveToFront()) << "released";
        engine.CloseWindow();
        delete browser;
        browser = nullptr;
    }
}

TEST_F(StampsBrowserTest, EscapeClosesWithoutAStamp)
{
    AddStamps(1);
    Open();
    // Escape acts at once, with no frame in between. The callback still runs, so it has to cope
    // with there being no opened stamp.
    Key(27);
    EXPECT_TRUE(browser->HasExited);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(browser->GetOpenedStamp(), nullptr);
    EXPECT_NE(engine.CurrentWindow, view);
}

TEST_F(StampsBrowserTest, DrawsTilesWithTheirThumbnails)
{
    // Seven stamps fill the first row and put two in the second, so the picture shows a row that
    // is only partly used.
    AddStamps(7, true);
    Open();
    ClickSelectionBox(view->stampButtons[1]);
    // The thumbnails are made in the background, so drawing has to wait until every tile has one.
    ASSERT_TRUE(TickUntil([&] {
        for (ui::SaveButton *tile : view->stampButtons)
            if (!tile->Thumbnail)
                return false;
        return true;
    }));
    // The mouse rests on the selected tile, so the picture shows both states, while the check
    // below uses tile 0, which has neither.
    MoveTo(view->stampButtons[1]->ScreenPosition().X + 100, view->stampButtons[1]->ScreenPosition().Y + 100);
    Draw();
    const Pixel *frame = canvas->GetFrame();
    // A thumbnail is drawn inside the first tile's frame.
    const ui::Point inside = view->stampButtons[0]->ScreenPosition() + ui::Point(160, 90);
    // The frame is WINDOWW pixels wide per row, and the mask drops the top byte, so only the
    // colour is compared with black.
    EXPECT_NE(frame[inside.Y * WINDOWW + inside.X] & 0xFFFFFF, 0u);
    WritePng(FramePart(frame, 0, 0, WINDOWW, WINDOWH), "stamps-browser.png");
}

// A full page, five columns of four: each thumbnail inside its own tile, the fifth
// column's too.
TEST_F(StampsBrowserTest, EveryThumbnailStaysInsideItsTile)
{
    // Twenty stamps with particles fill the grid to its last column and row, where a thumbnail
    // that is too wide or too high would stick out.
    AddStamps(20, true);
    Open();
    ASSERT_EQ(view->stampButtons.size(), 20u);
    // An empty page would pass this wait at once, which is why the number of tiles is asserted
    // before it.
    ASSERT_TRUE(TickUntil(
        [&]
        {
            for (ui::SaveButton *tile : view->stampButtons)
                if (!tile->Thumbnail)
                    return false;
            return true;
        }));
    tileregions::ExpectThumbnailsInsideTiles(engine, view->stampButtons);
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "stamps-tiles.png");
}
} // namespace
