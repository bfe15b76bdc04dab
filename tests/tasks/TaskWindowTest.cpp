// The progress window over a real Canvas, driven through the engine: its notifications,
// the closing rule after success and after an error, and its pixels.
// Test labels: threads
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "tasks/TaskFixture.h"
#include "tasks/TaskWindow.h"
#include "ui/Label.h"
#include "ui/ToolkitFixture.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
// Drives a TaskWindow through engine ticks and input, then checks its fields, its place in the
// window stack and the pixels it draws. Creating the window also starts its task, so the tests
// call no Start. Most tests hold the worker on a gate to keep the window open, while the closing
// tests let it finish first and then tick. The drawing tests skip the polls and hand the window a
// progress value directly.
constexpr Pixel Gold = 0xFFD820;

// Keeps a plain window beneath the one under test, so that a closed TaskWindow shows as that
// window being current again.
class TaskWindowTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        engine.ShowWindow(&below);
        engine.ForwardMouseMove(5, 5);
    }
    void TearDown() override
    {
        // Opened before the delete: ScriptedTask's destructor waits for its worker, and a held one
        // would block it forever.
        release.Open();
        // A window that closed itself has already been deleted and the pointer is stale, so the
        // current window is compared instead of testing the pointer for null.
        if (engine.CurrentWindow != &below)
            delete window; // still open: the test ends it
        ToolkitTest::TearDown();
    }

    // A window over a task that waits for the test's release.
    TaskWindow *OpenHeldWindow(const std::string &title)
    {
        // The script captures the fixture for its gate and posts nothing, so progress stays 0 and
        // status empty until a test sets them.
        task = new ScriptedTask(
            [this](ScriptedTask &) {
                release.Wait();
                return true;
            },
            &taskDeleted);
        window = new TaskWindow(title, task, true);
        return window;
    }
    // Shows the progress as the window would hear it from a poll.
    void ShowProgress(int value, float block = 0)
    {
        // The worker is held and posts nothing, so the seen value is set by hand and the window
        // notified as a poll would do it. The block position is set last and no tick follows,
        // since ticks move the block.
        task->SetSeenProgress(value);
        window->NotifyProgress(task);
        window->blockPosition = block;
        engine.Draw();
    }

    static bool IsGold(int x, int y) { return At(x, y) == Gold; }
    // Pixels of exactly that colour in the rectangle.
    static int Count(Pixel colour, int x, int y, int w, int h)
    {
        int n = 0;
        for (int row = y; row < y + h; row++)
            for (int column = x; column < x + w; column++)
                n += At(column, row) == colour;
        return n;
    }
    // The text area over the bar: a line of the progress text.
    int TextX() const { return window->Position.X + (240 - Canvas::TextWidth(window->progressText)) / 2; }

    RecordingWindow below{log, "below", {0, 0}, {WINDOWW, WINDOWH}};
    Gate release;
    ScriptedTask *task = nullptr;
    // Dangles once a tick has closed the window, so tests may use it only while the window is
    // open.
    TaskWindow *window = nullptr;
    bool taskDeleted = false;

    // The window is centred: 240 by 60 at (688, 440); the bar at (690, 485), 236 by 13.
    static constexpr int BarX = 690, BarY = 485, BarW = 236;
};

TEST_F(TaskWindowTest, ShowsItselfWithTitleStatusAndStartingText)
{
    OpenHeldWindow("Uploading");
    EXPECT_EQ(engine.CurrentWindow, window);
    EXPECT_EQ(window->Position, ui::Point(688, 440));
    EXPECT_EQ(window->Size, ui::Point(240, 60));
    ASSERT_EQ(window->GetComponentCount(), 2);
    auto *title = dynamic_cast<ui::Label *>(window->GetComponent(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text, "Uploading");
    EXPECT_EQ(title->TextColour, ui::Colour(255, 216, 32, 255));
    EXPECT_EQ(title->Position, ui::Point(4, 5));
    EXPECT_EQ(title->Size, ui::Point(232, 15));
    EXPECT_EQ(window->statusLine, window->GetComponent(1));
    EXPECT_EQ(window->statusLine->Position, ui::Point(4, 23));
    EXPECT_EQ(window->statusLine->Text, "");
    EXPECT_EQ(window->progressText, "0%");
    EXPECT_EQ(window->progress, 0);
}

TEST_F(TaskWindowTest, ClosesInTheTickThatSeesSuccess)
{
    bool deleted = false;
    // The worker finishes without a gate. Its deletion flag is a local one, read after the tick,
    // when neither the task nor the window may be touched.
    task = new ScriptedTask(
        [](ScriptedTask &t) {
            t.Status("Saving");
            t.Progress(70);
            return true;
        },
        &deleted);
    window = new TaskWindow("Save", task, true);
    // Ensures that the single tick below polls a finished task.
    task->AwaitWorker();
    engine.Tick();
    // The window and its task are gone; the window below is current again.
    EXPECT_EQ(engine.CurrentWindow, &below);
    EXPECT_TRUE(deleted);
}

TEST_F(TaskWindowTest, StaysUnderTheErrorAndClosesOnTheFirstTickAfterIt)
{
    task = new ScriptedTask(
        [](ScriptedTask &t) {
            t.Error("Upload failed");
            return false;
        },
        &taskDeleted);
    window = new TaskWindow("Upload", task, true);
    task->AwaitWorker();
    engine.Tick();
    auto *error = dynamic_cast<ErrorMessage *>(engine.CurrentWindow);
    ASSERT_NE(error, nullptr);
    // The window knows the task is done but stays, with its task alive, while the dialogue is on
    // top.
    EXPECT_TRUE(window->done);
    EXPECT_FALSE(taskDeleted);
    auto *message = dynamic_cast<ui::Label *>(error->GetComponent(1));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Text, "Upload failed");

    // This tick must not close the window underneath. Only after the dialogue is dismissed does
    // the window get a tick of its own and close.
    engine.Tick(); // the error dialogue's tick
    EXPECT_EQ(engine.CurrentWindow, error);
    engine.ForwardKeyPress(13, 13, false, false, false); // Return dismisses
    EXPECT_EQ(engine.CurrentWindow, window);
    EXPECT_FALSE(taskDeleted);
    engine.Tick();
    EXPECT_EQ(engine.CurrentWindow, &below);
    EXPECT_TRUE(taskDeleted);
}

TEST_F(TaskWindowTest, AThreadThatCannotStartShowsItsErrorAndCloses)
{
    // Must come before the window, whose creation tries to start the thread. There is no worker to
    // await, so the first tick already shows the error.
    FailingThreadStarts failing;
    task = new ScriptedTask(nullptr, &taskDeleted);
    window = new TaskWindow("Work", task, true);
    engine.Tick();
    auto *error = dynamic_cast<ErrorMessage *>(engine.CurrentWindow);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(dynamic_cast<ui::Label *>(error->GetComponent(1))->Text, "Could not start the background task");
    engine.ForwardKeyPress(13, 13, false, false, false);
    engine.Tick();
    EXPECT_EQ(engine.CurrentWindow, &below);
    EXPECT_TRUE(taskDeleted);
}

TEST_F(TaskWindowTest, NeverClosesWhileTheTaskRuns)
{
    OpenHeldWindow("Busy");
    // Neither Escape, nor a click at (10, 10), outside the window, nor a tick may close it while
    // the worker is held.
    engine.ForwardKeyPress(27, 27, false, false, false); // Escape
    engine.ForwardMouseMove(10, 10);
    engine.ForwardMouseDown(10, 10, 1);
    engine.ForwardMouseUp(10, 10, 1);
    engine.Tick();
    EXPECT_EQ(engine.CurrentWindow, window);
}

TEST_F(TaskWindowTest, UnknownProgressDrawsAWrappingBlock)
{
    OpenHeldWindow("Loading");
    // The value -1 stands for unknown progress. The block is 40 pixels wide and its position is a
    // percentage of the bar's width, so 0 puts it on pixels 0 to 39.
    ShowProgress(-1, 0);
    EXPECT_EQ(window->progressText, "Please wait...");
    EXPECT_TRUE(IsGold(BarX, BarY));
    EXPECT_TRUE(IsGold(BarX + 39, BarY));
    EXPECT_FALSE(IsGold(BarX + 40, BarY));
    EXPECT_EQ(Count(Gold, BarX, BarY, BarW, 1), 40);

    // At 95 the block starts at 224.2: 12 pixels to the bar's end, 28 from its start.
    ShowProgress(-1, 95);
    // 236 * 0.95 is 224.2; the fraction is dropped, and 690 + 224 gives 914 as the first gold
    // pixel.
    EXPECT_TRUE(IsGold(914, BarY));
    EXPECT_FALSE(IsGold(913, BarY));
    EXPECT_TRUE(IsGold(BarX + BarW - 1, BarY));
    EXPECT_FALSE(IsGold(BarX + BarW, BarY));
    EXPECT_TRUE(IsGold(BarX + 27, BarY));
    EXPECT_FALSE(IsGold(BarX + 28, BarY));
    EXPECT_EQ(Count(Gold, BarX, BarY, BarW, 1), 40);

    // Any other negative value: no block, the same text.
    ShowProgress(-5, 50);
    EXPECT_EQ(window->progressText, "Please wait...");
    // Searches the full height and two pixels beyond each end, so a stray block outside the bar
    // would be found too.
    EXPECT_EQ(Count(Gold, BarX - 2, BarY, BarW + 4, 13), 0);
    EXPECT_GT(Count(0xFFFFFF, TextX(), BarY + 2, Canvas::TextWidth("Please wait..."), 10), 0);
}

TEST_F(TaskWindowTest, TheBlockMovesWithTheTicks)
{
    OpenHeldWindow("Loading");
    // Each tick adds Dt to the position: 30, 60, 90, then 120, which resets to 0 instead of
    // carrying the 20 over. The progress is 0 here, so the position moves even when no block is
    // due.
    engine.Dt = 30;
    engine.Tick();
    engine.Tick();
    EXPECT_FLOAT_EQ(window->blockPosition, 60);
    engine.Tick();
    engine.Tick(); // 120 is above 100: back to the start
    EXPECT_FLOAT_EQ(window->blockPosition, 0);
}

TEST_F(TaskWindowTest, FillAndTextColourFollowTheProgress)
{
    OpenHeldWindow("Saving");
    // Progress above 100 is limited for the fill but not in the text.
    ShowProgress(150);
    EXPECT_EQ(window->progress, 100);
    EXPECT_EQ(window->progressText, "150%");
    // Only the top row is counted, because the text starts lower and would cover some of the gold.
    EXPECT_EQ(Count(Gold, BarX, BarY, BarW, 1), BarW);
    EXPECT_FALSE(IsGold(BarX - 1, BarY));
    EXPECT_FALSE(IsGold(BarX + BarW, BarY));
    EXPECT_GT(Count(0x000000, TextX(), BarY + 2, Canvas::TextWidth("150%"), 10), 0);

    // 236 * 49 / 100 is 115.64, cut to 115. The text changes from white to black between 49 and
    // 50.
    ShowProgress(49); // 115 pixels, white text
    EXPECT_EQ(Count(Gold, BarX, BarY, BarW, 1), 115);
    EXPECT_GT(Count(0xFFFFFF, TextX(), BarY + 2, Canvas::TextWidth("49%"), 10), 0);
    EXPECT_EQ(Count(0x000000, BarX, BarY + 2, 115, 10), 0);

    ShowProgress(50); // 118 pixels, black text over the gold
    EXPECT_EQ(Count(Gold, BarX, BarY, BarW, 1), 118);
    EXPECT_EQ(Count(0xFFFFFF, TextX(), BarY + 2, Canvas::TextWidth("50%"), 10), 0);
    EXPECT_GT(Count(0x000000, BarX, BarY + 2, 118, 10), 0);

    ShowProgress(0);
    EXPECT_EQ(window->progressText, "0%");
    EXPECT_EQ(Count(Gold, BarX, BarY, BarW, 13), 0);
}

TEST_F(TaskWindowTest, StatusLineFollowsTheTask)
{
    Gate posted;
    task = new ScriptedTask(
        [&](ScriptedTask &t) {
            t.Status("Contacting server");
            posted.Open();
            release.Wait();
            return true;
        },
        &taskDeleted);
    window = new TaskWindow("Upload", task, true);
    // Without this wait the tick could poll before the status is posted. The worker is then held,
    // so the window is still open to be read.
    posted.Wait();
    engine.Tick();
    EXPECT_EQ(window->statusLine->Text, "Contacting server");
}

TEST_F(TaskWindowTest, Picture)
{
    OpenHeldWindow("Uploading save");
    // Set on the label directly; the held task posts no status and no tick runs that could replace
    // it.
    window->statusLine->SetText("Sending data");
    struct State
    {
        int progress;
        float block;
    };
    const State states[] = {{0, 0}, {30, 0}, {49, 0}, {75, 0}, {150, 0}, {-1, 20}, {-1, 95}};
    const int rowHeight = 66;
    // Each state gets a strip of 246 by 66, the 240 by 60 window with a margin of 3 on each side,
    // and the seven strips are stacked.
    ImageBuffer picture(246, rowHeight * int(std::size(states)));
    for (size_t i = 0; i < std::size(states); i++)
    {
        ShowProgress(states[i].progress, states[i].block);
        const ImageBuffer part = FramePart(canvas->GetFrame(), 685, 437, 246, rowHeight);
        // Picture and part have the same width, so a whole strip can be copied as one run,
        // starting i * 246 * 66 pixels in.
        std::copy(part.Buffer, part.Buffer + 246 * rowHeight, picture.Buffer + i * 246 * rowHeight);
    }
    WritePng(picture, "task-window.png");
    // Each row: the title; gold up to its progress (the bar at (5, 48) of the row, 236 wide).
    const auto row = [&](int i) { return int(i) * rowHeight; };
    for (int i = 0; i < int(std::size(states)); i++)
        EXPECT_GT(CountOther(picture, 0, 5, row(i) + 5, 236, 12), 10) << "the title of row " << i;
    EXPECT_EQ(CountColour(picture, Gold, 5, row(0) + 48, 236, 13), 0);
    // At 30 the fill is 70 pixels, from x 5 to 74 in the strip: 60 is inside and 160 outside. In
    // row 4 the limited 150 fills the bar up to x 240, so 230 is gold.
    EXPECT_EQ(RgbAt(picture, 60, row(1) + 49), Gold);
    EXPECT_NE(RgbAt(picture, 160, row(1) + 49), Gold);
    EXPECT_EQ(RgbAt(picture, 230, row(4) + 49), Gold);
    EXPECT_GT(CountColour(picture, Gold, 5, row(5) + 49, 236, 1), 0) << "the block";
}
} // namespace
