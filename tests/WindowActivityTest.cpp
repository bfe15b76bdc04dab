// Activities as windows: shown when made, hidden through the virtual table on exit, and
// deleted after the event under way, also when another window covers them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowActivity.h"
#include "ui/ToolkitFixture.h"

using ::testing::ElementsAre;

namespace
{
// Records its construction and hiding in the shared log and reports its destruction through a flag
// owned by the test, so that a test can ask whether the activity is gone without touching freed
// memory.
class LoggingActivity : public WindowActivity
{
public:
    LoggingActivity(EventLog &log, bool &deleted, ui::Point position, ui::Point size)
        : WindowActivity(position, size), log(log), deleted(deleted)
    {
        // Runs after the base constructor, so "yes" shows that WindowActivity had already made
        // itself current before this body began.
        log.push_back(std::string("constructed, current: ") +
                      (ui::Engine::Instance().CurrentWindow == this ? "yes" : "no"));
    }
    ~LoggingActivity() override { deleted = true; }
    void Hide() override
    {
        // Logged before the base hides the window; the entry in a test's log shows that the call
        // arrived at this override.
        log.push_back("activity.Hide");
        WindowActivity::Hide();
    }
    // Green without red, over a window below that is red without green (0xC80000), so one pixel's
    // green channel tells whether the activity is in the frame.
    void OnDraw() override { GetCanvas()->FillRect(Position.X, Position.Y, Size.X, Size.Y, 0, 200, 0, 255); }

private:
    EventLog &log;
    bool &deleted;
};

class WindowActivityTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        below.fill = 0xC80000;
        below.logDraw = false;
        engine.ShowWindow(&below);
        engine.Draw();
        // The pointer starts at (5, 5); the differences in later MouseMove entries are counted
        // from here.
        engine.ForwardMouseMove(5, 5);
    }
    void Click(int x, int y)
    {
        engine.ForwardMouseMove(x, y);
        engine.ForwardMouseDown(x, y, 1);
        engine.ForwardMouseUp(x, y, 1);
    }

    RecordingWindow below{log, "below", {0, 0}, {WINDOWW, WINDOWH}};
    bool deleted = false;
};

TEST_F(WindowActivityTest, ShowsItselfBeforeTheSubclassBody)
{
    Take();
    auto *activity = new LoggingActivity(log, deleted, {-1, -1}, {300, 200});
    EXPECT_EQ(engine.CurrentWindow, activity);
    // A coordinate of -1 asks for centring: the space left over on each axis is halved.
    EXPECT_EQ(activity->Position, ui::Point((WINDOWW - 300) / 2, (WINDOWH - 200) / 2));
    EXPECT_THAT(Take(), ElementsAre("below.Blur", "constructed, current: yes"));

    activity->Hide();
    EXPECT_EQ(engine.CurrentWindow, &below);
    activity->Show();
    EXPECT_EQ(engine.CurrentWindow, activity);
    Activity *asActivity = activity;
    asActivity->Exit(); // hidden; its deletion waits for a dispatch of its own
    EXPECT_EQ(engine.CurrentWindow, &below);
    Take();
    // The flag says whether the pending deletion has already run; deleting without asking could
    // free the activity twice.
    if (!deleted)
        delete activity;
}

TEST_F(WindowActivityTest, ExitFromItsOwnEventHidesAndDeletesAfterIt)
{
    auto *activity = new LoggingActivity(log, deleted, {100, 100}, {300, 300});
    auto *button = new RecordingComponent(log, "button", {10, 10}, {50, 20});
    activity->AddComponent(button);
    // The button covers (110, 110) to (160, 130) on the screen, so the click at (120, 120) runs
    // this reaction. The activity that holds the button must outlive it, hence the deferred
    // deletion.
    button->OnClickReaction = [&](RecordingComponent &) {
        activity->Exit();
        log.push_back(deleted ? "deleted in the event" : "alive in the event");
    };
    Take();
    Click(120, 120);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(engine.CurrentWindow, &below);
    EXPECT_THAT(Take(), testing::IsSupersetOf({"activity.Hide", "alive in the event"}));
}

TEST_F(WindowActivityTest, ExitWhileCoveredTakesItOffTheStack)
{
    auto *activity = new LoggingActivity(log, deleted, {100, 100}, {300, 300});
    engine.Draw(); // the activity's green is in the frame when it is covered
    RecordingWindow dialogue(log, "dialogue", {600, 600}, {100, 100});
    engine.ShowWindow(&dialogue);
    auto *button = new RecordingComponent(log, "button", {10, 10}, {50, 20});
    dialogue.AddComponent(button);
    // The event under way belongs to the dialogue, not to the activity that exits; the deletion
    // has to wait all the same.
    button->OnClickReaction = [&](RecordingComponent &) {
        activity->Exit();
        log.push_back(deleted ? "deleted in the event" : "alive in the event");
    };
    ASSERT_EQ(engine.WindowStack.size(), 2u);
    Take();

    Click(620, 620);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(engine.CurrentWindow, &dialogue);
    // Of the two covered windows only the one below is left, with one remembered pointer position.
    // SavedScreens is empty because the picture beneath the current window is held apart, in
    // SavedScreen.
    ASSERT_EQ(engine.WindowStack.size(), 1u);
    EXPECT_EQ(engine.WindowStack.top(), &below);
    EXPECT_EQ(engine.MousePositions.size(), 1u);
    EXPECT_TRUE(engine.SavedScreens.empty());
    const EventLog events = Take();
    EXPECT_THAT(events, testing::Contains("activity.Hide"));
    EXPECT_THAT(events, testing::Contains("alive in the event"));

    // Beneath the dialogue is the picture taken when the window below was covered: no
    // trace of the activity.
    engine.Draw();
    // (200, 200) lies inside the activity's old rectangle and outside the dialogue's. The exact
    // red is left open while the dialogue is up; once it has closed, the pixel must be 0xC80000
    // again.
    EXPECT_GT(PixR(At(200, 200)), 0);
    EXPECT_EQ(PixG(At(200, 200)), 0);
    Take();

    // Closing the dialogue uncovers the window below, which hears the pointer's move.
    EXPECT_FALSE(engine.CloseWindow());
    EXPECT_EQ(engine.CurrentWindow, &below);
    EXPECT_EQ(engine.SavedScreen, nullptr);
    // 620 - 5 = 615: the difference runs from where the pointer stood when the window below was
    // covered.
    EXPECT_THAT(Take(), ElementsAre("below.Focus", "below.MouseMove(620,620,615,615)"));
    engine.Draw();
    EXPECT_EQ(At(200, 200), 0xC80000u);
}

TEST_F(WindowActivityTest, ExitTwiceInOneEventIsHarmless)
{
    // Covered, from its own event (it opened the window above), and then current.
    auto *activity = new LoggingActivity(log, deleted, {100, 100}, {300, 300});
    RecordingWindow dialogue(log, "dialogue", {600, 600}, {100, 100});
    auto *button = new RecordingComponent(log, "button", {10, 10}, {50, 20});
    activity->AddComponent(button);
    // ShowWindow covers the activity in its own event, so the first Exit removes it from within
    // the stack and the second meets an activity that has already left.
    button->OnClickReaction = [&](RecordingComponent &) {
        engine.ShowWindow(&dialogue);
        activity->Exit();
        activity->Exit();
    };
    Click(120, 120);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(engine.CurrentWindow, &dialogue);
    EXPECT_EQ(engine.WindowStack.size(), 1u);
    engine.CloseWindow();

    bool secondDeleted = false;
    auto *current = new LoggingActivity(log, secondDeleted, {100, 100}, {300, 300});
    auto *other = new RecordingComponent(log, "button", {10, 10}, {50, 20});
    current->AddComponent(other);
    // Here the first Exit uncovers the window below, so the second comes from an activity that is
    // no longer current.
    other->OnClickReaction = [&](RecordingComponent &) {
        current->Exit();
        current->Exit();
    };
    Click(120, 120);
    EXPECT_TRUE(secondDeleted);
    EXPECT_EQ(engine.CurrentWindow, &below);
}

TEST_F(WindowActivityTest, CoveredWindowDeepInTheStack)
{
    // below, activity, a, b (current): the activity leaves; b and a close in turn.
    auto *activity = new LoggingActivity(log, deleted, {100, 100}, {300, 300});
    RecordingWindow a(log, "a", {500, 500}, {50, 50});
    RecordingWindow b(log, "b", {700, 700}, {50, 50});
    engine.ShowWindow(&a);
    engine.ShowWindow(&b);
    activity->Exit(); // outside any event: deleted at once
    EXPECT_TRUE(deleted);
    EXPECT_EQ(engine.WindowStack.size(), 2u);
    EXPECT_EQ(engine.SavedScreens.size(), 1u);
    engine.CloseWindow();
    EXPECT_EQ(engine.CurrentWindow, &a);
    engine.CloseWindow();
    EXPECT_EQ(engine.CurrentWindow, &below);
    EXPECT_TRUE(engine.WindowStack.empty());
    EXPECT_EQ(engine.SavedScreen, nullptr);
}

TEST_F(WindowActivityTest, RemovingAWindowThatIsNotStackedChangesNothing)
{
    RecordingWindow a(log, "a", {500, 500}, {50, 50});
    RecordingWindow loose(log, "loose", {0, 0}, {5, 5});
    engine.ShowWindow(&a);
    EXPECT_FALSE(engine.RemoveCoveredWindow(&loose));
    EXPECT_FALSE(engine.RemoveCoveredWindow(&a)); // current, not covered
    EXPECT_EQ(engine.WindowStack.size(), 1u);
    // The picture taken when the window below was covered is still needed for closing a, so a
    // refused removal must keep it.
    EXPECT_NE(engine.SavedScreen, nullptr);
}
} // namespace
