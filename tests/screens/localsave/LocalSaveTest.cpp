// The local save window: its layout and thumbnail, writing "Saves/<name>.kvs" with the
// authorship stamped, the refused names, the overwrite question, write failures, Escape,
// and a picture of the window.
// Test labels: threads
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "screens/SaveWindowsFixture.h"
#include "client/LocalFileName.h"
#include "client/SaveFile.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PictureFiles.h"
#include "screens/localsave/FileSavedCallback.h"
#include "screens/localsave/LocalSaveActivity.h"
#include "ui/Button.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"

namespace
{
// Records what it is told, and that it was deleted (with the window).
struct SavedLog
{
    int calls = 0;
    std::string filename;
    std::string displayName;
    // Set by the callback's destructor. The tests read it to learn that the window is gone without
    // touching the window.
    bool deleted = false;
};

// Copies the names out during the call, so the checks do not need the file afterwards. The log
// belongs to the fixture and outlives the window that deletes this object.
class RecordingSavedCallback : public FileSavedCallback
{
public:
    explicit RecordingSavedCallback(SavedLog &log) : log(log) {}
    ~RecordingSavedCallback() override { log.deleted = true; }
    void FileSaved(SaveFile *file) override
    {
        log.calls++;
        log.filename = file->GetFilename();
        log.displayName = file->GetDisplayName();
    }

private:
    SavedLog &log;
};

class LocalSaveTest : public SaveWindowsTest
{
protected:
    // Opens the window on a record with the small save (or none) and the display name.
    LocalSaveActivity *Open(const std::string &displayName = "", bool withSave = true)
    {
        // This record is local and ends with the function, so the tests ask the window's own
        // record for names later on.
        SaveFile file("");
        file.SetDisplayName(displayName);
        if (withSave)
            file.SetGameSave(SmallSave().release());
        activity = new LocalSaveActivity(file, new RecordingSavedCallback(saved));
        // The thumbnail is awaited, so that no render is left running when the test ends.
        if (withSave)
        {
            EXPECT_TRUE(DeliverUntil([&] { return activity->GetThumbnail() != nullptr; }));
        }
        return activity;
    }
    // The deleted flag is tested first, and the window is only compared by address, so this may be
    // called after the window has gone.
    bool StillOpen() const { return !saved.deleted && Current() == activity; }
    static std::string Read(const std::string &path) { return TempFolder::Read(path); }

    SavedLog saved;
    LocalSaveActivity *activity = nullptr;
};
} // namespace

TEST_F(LocalSaveTest, LayoutAndAThumbnail204PixelsWide)
{
    Open("pond");
    EXPECT_EQ(Current(), activity);
    EXPECT_EQ(activity->Size, ui::Point(220, 200));
    // The window is centred on the screen.
    EXPECT_EQ(activity->Position, ui::Point((WINDOWW - 220) / 2, (WINDOWH - 200) / 2));
    ASSERT_EQ(activity->GetComponentCount(), 4);
    auto *title = dynamic_cast<ui::Label *>(activity->GetComponent(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Save to computer:");
    EXPECT_EQ(title->TextColour, ui::ColourLightBlue);
    EXPECT_EQ(title->Position, ui::Point(4, 5));
    EXPECT_EQ(title->Size, ui::Point(212, 16));
    ui::Textbox *name = activity->GetNameBox();
    EXPECT_EQ(name->GetText(), "pond");
    EXPECT_EQ(name->placeholder, "[filename]");
    EXPECT_EQ(name->Position, ui::Point(8, 25));
    EXPECT_EQ(name->Size, ui::Point(204, 16));
    // The name box has the focus from the start, so the other tests can type or press Return
    // without clicking on it.
    EXPECT_TRUE(activity->IsFocused(name));
    ASSERT_NE(activity->CancelButton, nullptr);
    EXPECT_EQ(activity->CancelButton->GetText(), "Cancel");
    // The two buttons fill the bottom row: 200 - 16 = 184 down, and 144 + 76 = 220 across.
    EXPECT_EQ(activity->CancelButton->Position, ui::Point(0, 184));
    EXPECT_EQ(activity->CancelButton->Size, ui::Point(144, 16));
    ASSERT_NE(activity->OkayButton, nullptr);
    EXPECT_EQ(activity->OkayButton->GetText(), "Save");
    EXPECT_EQ(activity->OkayButton->Position, ui::Point(144, 184));
    EXPECT_EQ(activity->OkayButton->Size, ui::Point(76, 16));
    EXPECT_EQ(activity->OkayButton->Appearance.TextNormal, ui::ColourLightBlue);
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(activity->GetComponent(i)->Appearance.HorizontalAlign, ui::Appearance::AlignLeft) << i;
        EXPECT_EQ(activity->GetComponent(i)->Appearance.VerticalAlign, ui::Appearance::AlignMiddle) << i;
    }

    // The 400 × 200 pixel save comes back 204 wide, half as high.
    ASSERT_TRUE(DeliverUntil([&] { return activity->GetThumbnail() != nullptr; }));
    // The width is set to 204 and the height follows the save's shape: 200 * 204 / 400 = 102.
    EXPECT_EQ(activity->GetThumbnail()->Width, 204);
    EXPECT_EQ(activity->GetThumbnail()->Height, 102);

    for (int i = 0; i < 20; i++)
        engine.Draw();
    const Pixel *frame = canvas->GetFrame();
    const ui::Point at = activity->Position;
    // The mask drops the top byte of the pixel, so only red, green and blue are compared.
    auto pixel = [&](int x, int y) { return frame[y * WINDOWW + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(at.X, at.Y), 0xFFFFFFu);
    // Offset 219 is the last column of a window 220 wide; the next check looks one pixel outside
    // the left edge.
    EXPECT_EQ(pixel(at.X + 219, at.Y + 150), 0xFFFFFFu);
    EXPECT_EQ(pixel(at.X - 1, at.Y + 150), 0u) << "cleared beyond the frame";
    EXPECT_EQ(pixel(at.X + 8, at.Y + 45), 0xB4B4B4u) << "the thumbnail's frame";
    // The far corner of a 204 by 102 thumbnail placed at (8, 45).
    EXPECT_EQ(pixel(at.X + 8 + 203, at.Y + 45 + 101), 0xB4B4B4u);
    // The picture keeps a margin of 30 pixels on every side: 220 + 60 by 200 + 60.
    WritePng(FramePart(frame, at.X - 30, at.Y - 30, 280, 260), "local-save.png");
    WritePng(FramePart(frame, 0, 0, 220, 220), "local-save-backdrop.png");
    // Escape closes the window, so it is not left open when the test ends.
    Key(27);
}

TEST_F(LocalSaveTest, TypingANameWritesTheSaveWithItsAuthorship)
{
    LogIn("alice");
    // An empty record means that no earlier author is loaded, so the authorship checked below
    // comes from this login and this write.
    Client::Instance().SetAuthorInfo(Json::Value());
    Open();
    TypeText("pond");
    // Return confirms the name, and the whole write happens within this key press: the checks
    // follow without any waiting.
    Key(13);
    EXPECT_TRUE(saved.deleted) << "closed and deleted after the write";
    EXPECT_EQ(Current(), &scene);
    EXPECT_EQ(saved.calls, 1);
    EXPECT_EQ(saved.filename, "Saves/pond.kvs");
    EXPECT_EQ(saved.displayName, "pond");

    ASSERT_TRUE(std::filesystem::is_regular_file("Saves/pond.kvs"));
    const std::string bytes = Read("Saves/pond.kvs");
    // The file is parsed again from its bytes, so the checks cover what reached the disk and not
    // what the window held in memory.
    GameSave read(std::vector<char>(bytes.begin(), bytes.end()));
    // The save is unpacked before its particle count and authorship are read.
    read.Expand();
    EXPECT_EQ(read.particlesCount, SmallSave()->particlesCount);
    EXPECT_EQ(read.authors["type"].asString(), "localsave");
    EXPECT_EQ(read.authors["username"].asString(), "alice");
    // The title is the whole path, while the display name above is just what was typed.
    EXPECT_EQ(read.authors["title"].asString(), "Saves/pond.kvs");
    EXPECT_TRUE(read.authors["date"].isUInt64());
    EXPECT_GT(read.authors["date"].asUInt64(), 1600000000u);
}

TEST_F(LocalSaveTest, TheProgramsAuthorshipGoesIntoTheSavedRecord)
{
    // Another author's work was loaded: its record becomes a link of the new one.
    Json::Value loaded(Json::objectValue);
    loaded["type"] = "save";
    loaded["id"] = 42;
    loaded["username"] = "bob";
    // The record is set on the shared client, as if bob's save had been loaded before the window
    // opened.
    Client::Instance().SetAuthorInfo(loaded);
    LogIn("alice");
    Open("copy");
    // "copy" is already in the box as the default name, so Return alone confirms it.
    Key(13);
    // The client outlives the test, and a record left in it would show up as a link in later
    // tests' saves.
    Client::Instance().SetAuthorInfo(Json::Value());
    const std::string bytes = Read("Saves/copy.kvs");
    GameSave read(std::vector<char>(bytes.begin(), bytes.end()));
    read.Expand();
    ASSERT_TRUE(read.authors["links"].isArray());
    // Exactly one link is expected, holding bob's record with its id, so the earlier author is
    // kept once.
    ASSERT_EQ(read.authors["links"].size(), 1u);
    EXPECT_EQ(read.authors["links"][0]["username"].asString(), "bob");
    EXPECT_EQ(read.authors["links"][0]["id"].asInt(), 42);
}

TEST_F(LocalSaveTest, AnEmptyNameIsRefusedAndTheWindowStays)
{
    Open();
    // Nothing was typed and the record has no display name, so the box is empty.
    Key(13);
    EXPECT_EQ(DialogueTitle(), "Error");
    EXPECT_EQ(DialogueMessage(), "You must specify a filename.");
    // The first Escape closes only the error; the one at the end of the test closes the save
    // window.
    Key(27);
    EXPECT_TRUE(StillOpen());
    EXPECT_FALSE(std::filesystem::exists("Saves"));
    EXPECT_EQ(saved.calls, 0);
    Key(27);
}

TEST_F(LocalSaveTest, ANameThatWouldLeaveTheSavesFolderIsRefusedAndNothingIsWritten)
{
    // Each as the box's default (a record's name, which a save server may have chosen)
    // and confirmed with Return.
    const struct
    {
        const char *name;
        // Names made only of spaces or tabs get the message for an empty name; the others get the
        // refusal for names that are not plain file names.
        const char *message;
    } cases[] = {
        {"../x", LocalFileNameRefusal},
        {"../../Saves/x", LocalFileNameRefusal},
        {"a/b", LocalFileNameRefusal},
        {"/", LocalFileNameRefusal},
        {".", LocalFileNameRefusal},
        {"..", LocalFileNameRefusal},
        {"   ", "You must specify a filename."},
        {" \t ", "You must specify a filename."},
    };
    for (const auto &bad : cases)
    {
        SCOPED_TRACE(bad.name);
        // Closing the previous case's window set the deleted flag, and StillOpen would fail for
        // the new window if it stayed set.
        saved = SavedLog();
        Open(bad.name);
        Key(13);
        EXPECT_EQ(DialogueTitle(), "Error");
        EXPECT_EQ(DialogueMessage(), bad.message);
        Key(27);
        EXPECT_TRUE(StillOpen());
        // The refusal comes before the record is given a path, unlike the overwrite question,
        // which is asked once the path is set.
        EXPECT_EQ(activity->GetSaveFile().GetFilename(), "") << "the record keeps its name";
        EXPECT_FALSE(std::filesystem::exists("Saves")) << "nothing was written: the folder is made first";
        EXPECT_EQ(saved.calls, 0);
        Key(27);
        EXPECT_TRUE(saved.deleted);
    }

    // Dots and spaces inside a name are a name.
    Open(" ..pond. ");
    // The name is used just as typed, outer spaces and dots included, with ".kvs" put after it.
    Key(13);
    EXPECT_EQ(saved.calls, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file("Saves/ ..pond. .kvs"));
}

TEST_F(LocalSaveTest, AnExistingFileIsOverwrittenOnlyWhenConfirmed)
{
    std::filesystem::create_directory("Saves");
    // Plain text that is no save, so either check can tell whether the file was replaced.
    TempFolder::Write("Saves/pond.kvs", "old contents");
    Open();
    TypeText("pond");
    Key(13);
    ASSERT_NE(dynamic_cast<ConfirmPrompt *>(Current()), nullptr);
    EXPECT_EQ(DialogueTitle(), "Overwrite file");
    // The question shows the path with folder and extension, not the bare name that was typed.
    EXPECT_EQ(DialogueMessage(), "Are you sure you wish to overwrite\nSaves/pond.kvs");
    EXPECT_EQ(Current()->OkayButton->GetText(), "Continue");
    // The record is named before the question, and stays named when it is declined.
    EXPECT_EQ(activity->GetSaveFile().GetFilename(), "Saves/pond.kvs");
    EXPECT_EQ(activity->GetSaveFile().GetDisplayName(), "pond");

    // Declining closes the question alone; the window stays, so the same name can be confirmed
    // again below.
    ClickOn(Current()->CancelButton);
    EXPECT_TRUE(StillOpen());
    EXPECT_EQ(Read("Saves/pond.kvs"), "old contents");
    EXPECT_EQ(saved.calls, 0);

    // Confirmed from the question's own event: written, and the window goes.
    Key(13);
    // The first click on the question's button both writes the file and deletes the save window
    // beneath it.
    ClickOn(Current()->OkayButton);
    EXPECT_EQ(saved.calls, 1);
    EXPECT_TRUE(saved.deleted);
    EXPECT_EQ(Current(), &scene);
    // The new file starts with the save format's four letters, so the old text is gone.
    EXPECT_EQ(Read("Saves/pond.kvs").substr(0, 4), "KVS1");
}

TEST_F(LocalSaveTest, APathThatCannotBeWrittenIsReported)
{
    // A folder of the file's name: no user, root included, can write a file over it.
    std::filesystem::create_directories("Saves/lake.kvs");
    Open("lake");
    Key(13);
    // The folder counts as an existing file of that name, so the question is asked first and the
    // failure only shows once it is confirmed.
    ASSERT_EQ(DialogueTitle(), "Overwrite file");
    Key(13);
    EXPECT_EQ(DialogueTitle(), "Error");
    EXPECT_EQ(DialogueMessage(), "Unable to write save file.");
    // Return dismisses the error here; the save window stays open, so another name could be tried.
    Key(13);
    EXPECT_TRUE(StillOpen());
    EXPECT_EQ(saved.calls, 0);
    EXPECT_TRUE(std::filesystem::is_directory("Saves/lake.kvs"));
    Key(27);
}

TEST_F(LocalSaveTest, EscapeClosesWithoutWritingOrCallingBack)
{
    Open("pond");
    // The box holds a usable name, so the missing folder and callback are due to Escape and not to
    // a refusal.
    Key(27);
    EXPECT_TRUE(saved.deleted);
    EXPECT_EQ(Current(), &scene);
    EXPECT_EQ(saved.calls, 0);
    EXPECT_FALSE(std::filesystem::exists("Saves"));
}

TEST_F(LocalSaveTest, ARecordWithoutASaveHasNoThumbnailAndCannotBeWritten)
{
    // Without a save, Open does not wait for a thumbnail, as none would ever arrive.
    Open("empty", false);
    // Twenty rounds of delivery give a thumbnail the chance to turn up if one had been requested
    // after all.
    for (int i = 0; i < 20; i++)
        RequestBroker::Instance().DeliverCompleted();
    EXPECT_EQ(activity->GetThumbnail(), nullptr);
    Key(13);
    // The name itself is fine; the write stops because there is no game data to turn into bytes.
    EXPECT_EQ(DialogueMessage(), "Unable to serialize game data.");
    Key(13);
    EXPECT_TRUE(StillOpen());
    // Only the file is checked, not the folder, since the folder is made before the file is
    // written.
    EXPECT_FALSE(std::filesystem::exists("Saves/empty.kvs"));
    ClickOn(activity->CancelButton);
    EXPECT_TRUE(saved.deleted);
}
