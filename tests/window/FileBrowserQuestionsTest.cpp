// The local save browser's blocking questions, answered with SDL events queued before
// the question as the user would give them: renaming (cancelled, refused, failed, done) and
// deleting from a tile's bottom line (declined, confirmed), each reloading the list
// unfiltered when it changed a file.
// Google Test comes before Xlib, whose None macro would clash with it.
#include "BlockingDialogueFixture.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include "TempFolder.h"
#include "client/GameSave.h"
#include "client/LocalFileName.h"
#include "client/RequestBroker.h"
#include "client/SaveFile.h"
#include "screens/filebrowser/FileBrowserActivity.h"
#include "screens/filebrowser/FileBrowserProbe.h"
#include "ui/Label.h"
#include "ui/SaveButton.h"
#include "ui/Textbox.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
class FileBrowserQuestions : public BlockingDialogues
{
protected:
    void SetUp() override
    {
        BlockingDialogues::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
        std::filesystem::create_directories("Saves");
        for (const char *name : {"alpha", "beta"})
        {
            GameSave save(2, 2);
            const std::vector<char> bytes = save.Serialise();
            TempFolder::Write(std::string("Saves/") + name + ".kvs", std::string(bytes.begin(), bytes.end()));
        }
        browser = new FileBrowserActivity("Saves/", nullptr);
        ASSERT_TRUE(Loaded());
    }
    void TearDown() override
    {
        if (browser)
        {
            browser->CloseIfActive();
            delete browser;
        }
        // No thumbnail of the tiles stays with the broker after the test.
        RequestBroker::Instance().Shutdown();
        if (!previousDirectory.empty())
            std::filesystem::current_path(previousDirectory);
        BlockingDialogues::TearDown();
    }

    bool Loaded() { return BrowserLoaded(engine, browser); }
    std::set<std::string> TileNames() const { return ::TileNames(browser); }
    ui::SaveButton *Tile(const std::string &name)
    {
        for (ui::SaveButton *tile : browser->components)
            if (tile->GetSaveFile()->GetDisplayName() == name)
                return tile;
        ADD_FAILURE() << "no tile " << name;
        return nullptr;
    }
    // Shows only "alpha", with the search text left in the box.
    void SearchAlpha()
    {
        auto *search = static_cast<ui::Textbox *>(browser->Components[1]);
        search->SetText("alp");
        browser->DoSearch("alp");
        ASSERT_TRUE(Loaded());
        ASSERT_EQ(TileNames(), std::set<std::string>{"alpha"});
    }
    // After a question whose answer was followed by the desktop's close request: the
    // error message left unanswered, as (title, message); it is taken down.
    std::pair<std::string, std::string> TakeError()
    {
        auto *message = dynamic_cast<ErrorMessage *>(engine.CurrentWindow);
        if (!message)
            return {};
        const std::pair<std::string, std::string> texts{
            static_cast<ui::Label *>(message->GetComponent(0))->GetText(),
            static_cast<ui::Label *>(message->GetComponent(1))->GetText()};
        engine.CloseWindow();
        delete message;
        engine.Start(WINDOWW, WINDOWH);
        return texts;
    }
    static void PushBackspaces(int count)
    {
        for (int i = 0; i < count; i++)
            PushKey(SDLK_BACKSPACE, 8);
    }

    TempFolder folder;
    std::filesystem::path previousDirectory;
    FileBrowserActivity *browser = nullptr;
};

TEST_F(FileBrowserQuestions, ACancelledRenameRenamesNothingAndSaysNothing)
{
    SearchAlpha();
    ui::SaveButton *tile = Tile("alpha");
    ASSERT_NE(tile, nullptr);
    // "Cancel" is the left half of the last row of the 200 by 84 prompt.
    const ui::Point cancel((1617 - 200) / 2 + 50, (940 - 84) / 2 + 84 - 8);
    const struct
    {
        const char *how;
        int backspaces;  // typed into the name first
        bool withButton; // the button, or Escape
    } cancels[] = {
        {"Escape", 0, false},
        {"Cancel", 0, true},
        {"Cancel on an emptied box", 5, true},
    };
    for (const auto &c : cancels)
    {
        SCOPED_TRACE(c.how);
        PushBackspaces(c.backspaces);
        if (c.withButton)
            PushClick(cancel.X, cancel.Y);
        else
            PushKey(SDLK_ESCAPE, 27);
        tile->DoSecondaryAction();
        EXPECT_EQ(engine.CurrentWindow, browser) << "no message";
        EXPECT_EQ(browser->task, nullptr) << "not reloaded";
        EXPECT_TRUE(std::filesystem::exists("Saves/alpha.kvs"));
        EXPECT_EQ(TileNames(), std::set<std::string>{"alpha"});
    }
}

TEST_F(FileBrowserQuestions, ARefusedOrFailedRenameSaysWhyAndReloadsNothing)
{
    SearchAlpha();
    ui::SaveButton *tile = Tile("alpha");
    ASSERT_NE(tile, nullptr);

    // Names that would move the file out of "Saves", or into a folder of it, or that
    // are blank, are refused before anything is renamed.
    std::filesystem::create_directories("Saves/inner");
    const struct
    {
        const char *typed;
        const char *message;
    } refused[] = {
        {"alpha/missing", LocalFileNameRefusal},
        {"../moved", LocalFileNameRefusal},
        {"inner/alpha", LocalFileNameRefusal},
        {".", LocalFileNameRefusal},
        {"..", LocalFileNameRefusal},
        {"   ", "No save name given"},
    };
    for (const auto &bad : refused)
    {
        SCOPED_TRACE(bad.typed);
        PushBackspaces(5);
        PushText(bad.typed);
        PushKey(SDLK_RETURN, 13);
        PushDesktopClose();
        tile->DoSecondaryAction();
        EXPECT_EQ(TakeError(), std::make_pair(std::string("Error"), std::string(bad.message)));
        EXPECT_EQ(browser->task, nullptr);
        EXPECT_TRUE(std::filesystem::exists("Saves/alpha.kvs"));
    }
    EXPECT_FALSE(std::filesystem::exists("moved.kvs"));
    EXPECT_TRUE(std::filesystem::is_empty("Saves/inner"));

    // The name of another save: that save is not replaced.
    const std::string beta = TempFolder::Read("Saves/beta.kvs");
    PushBackspaces(5);
    PushText("beta");
    PushKey(SDLK_RETURN, 13);
    PushDesktopClose();
    tile->DoSecondaryAction();
    EXPECT_EQ(TakeError(), std::make_pair(std::string("Error"), std::string("Could not rename file")));
    EXPECT_TRUE(std::filesystem::exists("Saves/alpha.kvs"));
    EXPECT_EQ(TempFolder::Read("Saves/beta.kvs"), beta);
}

TEST_F(FileBrowserQuestions, KeepingTheNameIsARenameThatWorks)
{
    PushKey(SDLK_RETURN, 13); // the initial text is the current name
    Tile("alpha")->DoSecondaryAction();
    EXPECT_EQ(engine.CurrentWindow, browser) << "no error";
    EXPECT_TRUE(std::filesystem::exists("Saves/alpha.kvs"));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(TileNames(), (std::set<std::string>{"alpha", "beta"}));
}

TEST_F(FileBrowserQuestions, ARenameTakesTheNameAsTypedAndReloadsUnfiltered)
{
    SearchAlpha();
    PushBackspaces(5);
    PushText("Renamed");
    PushKey(SDLK_RETURN, 13);
    Tile("alpha")->DoSecondaryAction();
    EXPECT_EQ(engine.CurrentWindow, browser);
    EXPECT_FALSE(std::filesystem::exists("Saves/alpha.kvs"));
    EXPECT_TRUE(std::filesystem::exists("Saves/Renamed.kvs"));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(TileNames(), (std::set<std::string>{"Renamed", "beta"}));
    EXPECT_EQ(static_cast<ui::Textbox *>(browser->Components[1])->GetText(), "alp");
}

TEST_F(FileBrowserQuestions, AReleaseOnATilesBottomLineAsksBeforeDeleting)
{
    SearchAlpha();
    engine.Tick(); // the replaced tiles' dispatch ends with the frame
    ui::SaveButton *tile = Tile("alpha");
    const ui::Point bottom = tile->ScreenPosition() + ui::Point(tile->Size.X / 2, tile->Size.Y - 5);
    auto releaseOnBottom = [&] {
        engine.ForwardMouseMove(bottom.X, bottom.Y - 1);
        engine.ForwardMouseMove(bottom.X, bottom.Y);
        engine.ForwardMouseDown(bottom.X, bottom.Y, 1);
        engine.ForwardMouseUp(bottom.X, bottom.Y, 1);
    };

    PushKey(SDLK_ESCAPE, 27); // declined
    releaseOnBottom();
    EXPECT_EQ(engine.CurrentWindow, browser) << "the question asked, nothing opened";
    EXPECT_TRUE(std::filesystem::exists("Saves/alpha.kvs"));
    EXPECT_EQ(browser->task, nullptr);

    PushKey(SDLK_RETURN, 13); // confirmed
    releaseOnBottom();
    EXPECT_FALSE(std::filesystem::exists("Saves/alpha.kvs"));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(TileNames(), std::set<std::string>{"beta"}) << "unfiltered";
}
} // namespace
