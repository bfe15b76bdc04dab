// The local save browser on real save files in the test's working folder: the load on
// its task, tiles named after the files in the grid, files that do not parse left out,
// the empty result, searching, opening a file, closing, and closing during a load.
// Test labels: threads
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ThreadCount.h"
#include "WaitUntil.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/RequestBroker.h"
#include "client/SaveFile.h"
#include "graphics/PictureFiles.h"
#include "screens/GameScreenFixture.h"
#include "screens/filebrowser/FileBrowserActivity.h"
#include "screens/filebrowser/FileBrowserProbe.h"
#include "screens/filebrowser/FileSelectedCallback.h"
#include "screens/filebrowser/LoadFilesTask.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/SaveButton.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/TileRegions.h"
#include "ui/ToolkitColours.h"

namespace
{
// Keeps the file it is handed; reports its own deletion.
class KeepingCallback : public FileSelectedCallback
{
public:
    // Holds references, so the file pointer and the flag must outlive the callback. Here both are
    // members of the fixture, which lets a test read them after the browser has deleted the
    // callback.
    KeepingCallback(std::unique_ptr<SaveFile> &kept, bool &deleted) : kept(kept), deleted(deleted) {}
    ~KeepingCallback() override { deleted = true; }
    // Takes ownership of the file it is given; a file kept from an earlier call is deleted.
    void FileSelected(SaveFile *file) override { kept.reset(file); }

private:
    std::unique_ptr<SaveFile> &kept;
    bool &deleted;
};

// A browser that closes by itself is also deleted, and the fixture cannot see that from its
// pointer. Tests that close it must therefore set browserOpen to false, or TearDown would delete
// it a second time.
class FileBrowserTest : public GameScreenTest
{
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        // Creating a folder that already exists is no error. The empty folder is itself a case,
        // used by the layout test.
        std::filesystem::create_directories("Saves");
    }
    void TearDown() override
    {
        // The browser deletes itself once it has exited; one still open is taken down.
        if (browser && browserOpen)
        {
            // Taken off the engine first, then deleted, so the engine does not keep a dead window
            // as its current one.
            browser->CloseIfActive();
            delete browser;
        }
        // No thumbnail of the tiles stays with the broker after the test.
        RequestBroker::Instance().Shutdown();
        GameScreenTest::TearDown();
    }

    // A real save of a few particles of the type.
    void WriteSave(const std::string &name, int type)
    {
        // Uses the fixture's simulation as a drawing board: emptied before, so that each save
        // holds only its own particles, and emptied again after the save is made.
        Sim().Clear();
        // The size varies with the type, from 60 to 99, so saves of different types tend to differ
        // in shape as well as colour.
        Sim().CreatePartsRadius(200, 100, 60 + type % 40, 30, type, 0);
        Sim().CreatePartsRadius(330, 160, 12, 12, PT_FIRE, 0);
        // The returned save belongs to the caller, hence the unique_ptr.
        std::unique_ptr<GameSave> save(Sim().SaveArea(0, 0, 399, 224, true));
        const std::vector<char> bytes = save->Serialise();
        // Built from a pair of iterators because the bytes may contain zeros, at which a
        // conversion from a C string would stop.
        TempFolder::Write("Saves/" + name, std::string(bytes.begin(), bytes.end()));
        Sim().Clear();
    }
    void Open()
    {
        // The browser takes over the callback and deletes it, which callbackDeleted makes visible
        // to the tests.
        browser = new FileBrowserActivity("Saves/", new KeepingCallback(selected, callbackDeleted));
        browserOpen = true;
    }
    // Runs the engine while it waits and returns false when the bound is reached, so callers wrap
    // it in a fatal check before they look at the tiles.
    bool Loaded() { return BrowserLoaded(engine, browser); }
    // The leading :: picks the free function from the probe header. Without it the name would find
    // this method itself.
    std::set<std::string> TileNames() const { return ::TileNames(browser); }

    FileBrowserActivity *browser = nullptr;
    bool browserOpen = false;
    std::unique_ptr<SaveFile> selected;
    bool callbackDeleted = false;
};

TEST_F(FileBrowserTest, TheWindowIsLaidOutAndShowsItselfLoading)
{
    Open();
    EXPECT_EQ(engine.CurrentWindow, browser);
    EXPECT_EQ(browser->Position, ui::Point((WINDOWW - 450) / 2, (WINDOWH - 300) / 2));
    EXPECT_EQ(browser->Size, ui::Point(450, 300));
    auto *title = dynamic_cast<ui::Label *>(browser->Components[0]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Save Browser");
    EXPECT_EQ(title->TextColour, ui::ColourGold);
    auto *search = dynamic_cast<ui::Textbox *>(browser->Components[1]);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->Position, ui::Point(8, 25));
    EXPECT_EQ(search->Size, ui::Point(434, 16));
    EXPECT_TRUE(browser->IsFocused(search));
    EXPECT_EQ(browser->itemList->Position, ui::Point(4, 45));
    // The list leaves 4 pixels at each side, 4 + 442 + 4 = 450, and 8 at the bottom, 45 + 247 + 8
    // = 300.
    EXPECT_EQ(browser->itemList->Size, ui::Point(442, 247));
    EXPECT_EQ(browser->progressBar->Position, ui::Point(125, 162));
    // The text and the progress bar share one position, so the two must not be visible at the same
    // time.
    EXPECT_EQ(browser->infoText->Position, ui::Point(125, 162));
    EXPECT_EQ(browser->infoText->GetText(), "No saves found");
    EXPECT_EQ(browser->buttonWidth, 106);
    EXPECT_EQ(browser->buttonHeight, 78);

    // Loading: only the progress bar, its block moving once the worker has begun.
    EXPECT_NE(browser->task, nullptr);
    EXPECT_FALSE(browser->itemList->Visible);
    EXPECT_FALSE(browser->infoText->Visible);
    EXPECT_TRUE(browser->progressBar->Visible);
    EXPECT_EQ(browser->progressBar->GetStatus(), "Loading files");
    ASSERT_TRUE(Loaded());
    // The folder gave no tiles to build, so the progress was not replaced by a percentage and is
    // still -1.
    EXPECT_EQ(browser->progressBar->GetProgress(), -1);
    EXPECT_TRUE(browser->infoText->Visible) << "an empty folder";
}

TEST_F(FileBrowserTest, ThreeSaveFilesGiveThreeTilesNamedAfterTheFilesAndABrokenOneIsLeftOut)
{
    WriteSave("alpha.kvs", PT_WATR);
    WriteSave("beta.kvs", PT_LAVA);
    WriteSave("gamma.kvs", PT_PLNT);
    // This one has the right ending but contents that do not parse, while the next has the wrong
    // ending. The two are left out for different reasons.
    TempFolder::Write("Saves/broken.kvs", "KVS1 not really a save");
    TempFolder::Write("Saves/notes.txt", "not a save name");
    Open();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(TileNames(), (std::set<std::string>{"alpha", "beta", "gamma"}));
    // Counts the files that parsed: broken.kvs is not among them.
    EXPECT_EQ(browser->totalFiles, 3);
    for (ui::SaveButton *tile : browser->components)
    {
        EXPECT_EQ(tile->Position.Y, 2) << "one row";
        EXPECT_EQ(tile->Size, ui::Point(106, 78));
        // The display name is the file name without its folder and ending, so adding both back
        // must give the path.
        EXPECT_EQ(tile->GetSaveFile()->GetFilename(), "Saves/" + tile->GetSaveFile()->GetDisplayName() + ".kvs");
        EXPECT_NE(tile->GetSaveFile()->GetGameSave(), nullptr);
        EXPECT_NE(tile->Menu, nullptr);
    }
    EXPECT_EQ(browser->itemList->GetChildCount(), 3);
    EXPECT_TRUE(browser->itemList->Visible);
    EXPECT_FALSE(browser->progressBar->Visible);
    EXPECT_FALSE(browser->infoText->Visible);
}

TEST_F(FileBrowserTest, TilesAreBuiltOnePerFrameInReverseAndAFifthStartsTheSecondRow)
{
    for (const char *name : {"a1.kvs", "a2.kvs", "a3.kvs", "a4.kvs", "a5.kvs"})
        WriteSave(name, PT_DUST);
    // The order of a directory listing is not fixed, so the expected order is taken from the same
    // search instead of being assumed alphabetical.
    const std::vector<std::string> listed = Client::Instance().DirectorySearch("Saves/", "", ".kvs");
    ASSERT_EQ(listed.size(), 5u);
    Open();
    // Until the load is over, then one tile a frame, shown only once all are built.
    StepUntil([&] { engine.Tick(); }, [&] { return !browser->task; });
    ASSERT_EQ(browser->task, nullptr);
    // The tick that notices the end of the load also builds a tile, so the loop below starts at 2.
    EXPECT_EQ(browser->componentsQueue.size(), 1u) << "the frame of the load's end builds the first";
    for (std::size_t built = 2; built <= 5; built++)
    {
        engine.Tick();
        EXPECT_EQ(browser->componentsQueue.size(), built);
        EXPECT_TRUE(browser->components.empty());
        EXPECT_EQ(browser->progressBar->GetStatus(), "Rendering thumbnails");
        // Each of the five tiles adds a fifth: 40 after the second, then 60, 80 and 100.
        EXPECT_EQ(browser->progressBar->GetProgress(), int(built * 100 / 5));
    }
    // One more tick, after the last tile was built, moves all five from the queue into the visible
    // list.
    engine.Tick();
    ASSERT_EQ(browser->components.size(), 5u);
    EXPECT_TRUE(browser->componentsQueue.empty());
    EXPECT_FALSE(browser->progressBar->Visible);

    // The first tile holds the last listed file; the fifth is the second row's first.
    EXPECT_EQ(browser->components[0]->GetSaveFile()->GetFilename(), listed[4]);
    EXPECT_EQ(browser->components[0]->Position, ui::Point(2, 2));
    // Columns are 110 apart, the tile's width of 106 plus a gap of 4. Four of them take 440 of the
    // list's 442 pixels, so the fifth tile wraps.
    EXPECT_EQ(browser->components[1]->Position, ui::Point(2 + 110, 2));
    EXPECT_EQ(browser->components[4]->GetSaveFile()->GetFilename(), listed[0]);
    // Rows are 82 apart, the height of 78 plus a gap of 4: 2 + 82 = 84. Two rows make the inner
    // height 164.
    EXPECT_EQ(browser->components[4]->Position, ui::Point(2, 84));
    EXPECT_EQ(browser->itemList->InnerSize.Y, 164);
}

TEST_F(FileBrowserTest, NoMatchShowsNoSavesFoundWithTheProgressBarHidden)
{
    WriteSave("alpha.kvs", PT_WATR);
    Open();
    ASSERT_TRUE(Loaded());
    // Each search starts a new load, so the test has to wait again before it reads the tiles.
    browser->DoSearch("zzz");
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(browser->components.empty());
    EXPECT_TRUE(browser->infoText->Visible);
    EXPECT_FALSE(browser->progressBar->Visible);
    EXPECT_FALSE(browser->itemList->Visible);

    // The search ignores case.
    browser->DoSearch("ALP");
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(TileNames(), std::set<std::string>{"alpha"});

    // Removes the whole folder, not just its files, so the next load has no directory to read.
    std::filesystem::remove_all("Saves");
    browser->DoSearch("");
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(browser->infoText->Visible) << "an unreadable directory lists nothing";
}

TEST_F(FileBrowserTest, TextTypedWhileALoadRunsIsListedOnceThatLoadEnds)
{
    for (const char *name : {"alpha.kvs", "beta.kvs", "bulk_1.kvs", "bulk_2.kvs"})
        WriteSave(name, PT_WATR);
    Open();
    LoadFilesTask *first = browser->task;
    ASSERT_NE(first, nullptr);
    // Into the focused search box before the load was ever polled: the load cannot have
    // ended for the browser yet, whatever the machine's speed.
    TypeText("alp");
    // The pointer is only compared: the same address shows that typing neither replaced the
    // running load nor started another.
    EXPECT_EQ(browser->task, first) << "no second load while one runs";
    EXPECT_EQ(browser->listedSearch, "");
    // Loaded() passes as soon as a tick ends with no task and nothing queued. The load for "alp"
    // must therefore begin in the very tick that ends the first one.
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(browser->listedSearch, "alp");
    EXPECT_EQ(TileNames(), std::set<std::string>{"alpha"}) << "the text typed during the load was listed";

    // Emptied again: the first backspace starts a load, the other two come while it runs.
    for (int i = 0; i < 3; i++)
        Key(8, 8);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(browser->listedSearch, "");
    ASSERT_EQ(TileNames().size(), 4u);

    // A quick typist: the first letter starts a load, the rest arrives while it runs.
    TypeText("b");
    // Proves that the first letter alone started a load, so the letters after it do arrive while
    // one is running.
    ASSERT_NE(browser->task, nullptr);
    TypeText("ulk_1");
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(browser->listedSearch, "bulk_1");
    EXPECT_EQ(TileNames(), std::set<std::string>{"bulk_1"});
}

TEST_F(FileBrowserTest, OpeningATileHandsACopyToTheCallbackAndCloses)
{
    WriteSave("alpha.kvs", PT_WATR);
    Open();
    ASSERT_TRUE(Loaded());
    ui::SaveButton *tile = browser->components[0];
    // Kept only to compare addresses below. The file belongs to the tile and goes away with the
    // browser.
    SaveFile *own = tile->GetSaveFile();
    ClickOn(tile);
    browserOpen = false; // deleted after the click
    ASSERT_NE(selected, nullptr);
    // A different object from the tile's own, so the receiver can keep the file after the browser
    // and its tiles are deleted.
    EXPECT_NE(selected.get(), own);
    EXPECT_EQ(selected->GetFilename(), "Saves/alpha.kvs");
    EXPECT_EQ(selected->GetDisplayName(), "alpha");
    EXPECT_NE(selected->GetGameSave(), nullptr);
    EXPECT_TRUE(callbackDeleted);
    EXPECT_EQ(engine.CurrentWindow, scene.get());
}

TEST_F(FileBrowserTest, EscapeAndPressesOnOrOutsideTheFrameClose)
{
    const ui::Point corner((WINDOWW - 450) / 2, (WINDOWH - 300) / 2);
    struct Case
    {
        const char *what;
        ui::Point at; // -1, -1: Escape
        bool closes;
    };
    // The last two cases fix the border. The left column itself, offset 0, closes and offset 1
    // does not; at the bottom, offset 300 closes and 299, the last row of the window, does not.
    const Case cases[] = {
        {"Escape", {-1, -1}, true},
        {"outside", {corner.X - 20, corner.Y + 100}, true},
        {"on the left edge", {corner.X, corner.Y + 100}, true},
        {"on the bottom edge", {corner.X + 200, corner.Y + 300}, true},
        {"inside", {corner.X + 1, corner.Y + 299}, false},
    };
    for (const Case &c : cases)
    {
        // The flag stays true once a callback has been deleted, so it is reset for each case.
        callbackDeleted = false;
        Open();
        if (c.at.X < 0)
            Key(27);
        else
            Click(c.at.X, c.at.Y);
        EXPECT_EQ(callbackDeleted, c.closes) << c.what;
        EXPECT_EQ(engine.CurrentWindow == browser, !c.closes) << c.what;
        // A press inside leaves the browser open, so it is taken down by hand before the next case
        // opens another and overwrites the pointer.
        if (!c.closes)
        {
            browser->CloseIfActive();
            delete browser;
        }
        browserOpen = false;
        EXPECT_EQ(selected, nullptr) << c.what;
    }
}

TEST_F(FileBrowserTest, ClosingDuringALoadLeavesNoThreadBehind)
{
    // Enough files to give the load some work and to leave most tiles unbuilt in the second half
    // of the test.
    for (int i = 0; i < 30; i++)
        WriteSave("many" + std::to_string(i) + ".kvs", PT_DUST);
    // Threads from earlier work may still be ending. The baseline is taken only after the count
    // has settled, or it would be too high and could hide a thread left behind.
    SettleThreadCount();
    const int threads = ThreadCount();
    Open();
    ASSERT_NE(browser->task, nullptr);
    Key(27);
    browserOpen = false;
    EXPECT_TRUE(callbackDeleted);
    // Waits for the count to drop instead of reading it once, because a worker may need a moment
    // to end after the browser has closed.
    EXPECT_TRUE(ThreadCountFallsTo(threads));

    // Closing while tiles are still being built frees the rest as well.
    Open();
    StepUntil([&] { engine.Tick(); }, [&] { return !browser->task; });
    // One tile came with the end of the load and this tick adds a second, so files and finished
    // tiles both remain when the browser closes.
    engine.Tick();
    EXPECT_FALSE(browser->files.empty());
    EXPECT_FALSE(browser->componentsQueue.empty());
    Key(27);
    browserOpen = false;
}

TEST_F(FileBrowserTest, DrawsTheTilesWithTheirThumbnails)
{
    WriteSave("Lake.kvs", PT_WATR);
    WriteSave("Volcano.kvs", PT_LAVA);
    WriteSave("Garden.kvs", PT_PLNT);
    WriteSave("Quarry.kvs", PT_STNE);
    WriteSave("Foundry.kvs", PT_METL);
    Open();
    ASSERT_TRUE(Loaded());
    StepUntil(
        [&] {
            engine.Tick();
            // Thumbnails come from the broker, not from the load. Without this call in each step,
            // finished ones would not be handed to the tiles.
            RequestBroker::Instance().DeliverCompleted();
        },
        [&] {
            for (ui::SaveButton *tile : browser->components)
                if (!tile->Thumbnail)
                    return false;
            return true;
        });
    // The result of the wait above is not used, so a wait that ran out is caught here.
    for (ui::SaveButton *tile : browser->components)
        ASSERT_NE(tile->Thumbnail, nullptr);
    tileregions::ExpectThumbnailsInsideTiles(engine, browser->components);
    Draw();
    const Pixel *frame = canvas->GetFrame();
    // The window's white frame.
    EXPECT_EQ(frame[browser->Position.Y * WINDOWW + browser->Position.X + 10] & 0xFFFFFF, 0xFFFFFFu);
    // The window with a margin of 10 pixels all round: 450 + 20 = 470 and 300 + 20 = 320.
    WritePng(FramePart(frame, browser->Position.X - 10, browser->Position.Y - 10, 470, 320), "save-browser.png");
}
} // namespace
