// The game model's setters and the notifications each one sends.
#include <functional>

#include "client/GameSave.h"
#include "graphics/Renderer.h"
#include "screens/game/GameModelFixture.h"
#include "screens/game/Notification.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Stands in for a tool: the model only stores and compares tool pointers.
Tool *FakeTool(int n)
{
    // Static storage gives the same n the same address on each call, so pointers from separate
    // calls can be compared. Only n from 0 to 3 stays inside the array, and the result must never
    // be dereferenced, because there is no Tool behind it.
    static char tools[4];
    return reinterpret_cast<Tool *>(&tools[n]);
}

// Makes a deletion visible to a test: the destructor writes true through a reference to the
// caller's flag. The flag must therefore outlive the notification.
class FlaggedNotification : public Notification
{
public:
    FlaggedNotification(bool &deleted) : Notification("news"), deleted(deleted) {}
    ~FlaggedNotification() override { deleted = true; }
    bool &deleted;
};

class GameModelNotificationsTest : public GameModelTest
{
protected:
    // The base SetUp has to come first, then a model, then a view to hear it. The closing Take
    // throws away what registering the view recorded, so each test starts from an empty list and
    // its first Take shows only its own calls.
    void SetUp() override
    {
        GameModelTest::SetUp();
        MakeModel();
        Observe();
        Take();
    }
};
} // namespace

TEST_F(GameModelNotificationsTest, AddObserverSendsTheFifteenStateNotificationsToThatViewOnly)
{
    // Cleared so that a sender found here later could only come from the second registration. It
    // is still null after that, which shows that the first view was not called.
    views.front()->lastSender = nullptr;
    RecordingView &second = Observe("second");
    EXPECT_EQ(second.lastSender, model.get());
    EXPECT_EQ(views.front()->lastSender, nullptr);
    // ElementsAre checks the order as well as the names, and it rejects extra entries. A "view."
    // entry among these would mean that the first view was told again.
    EXPECT_THAT(Take(), ElementsAre("second.NotifySimulationChanged", "second.NotifyRendererChanged",
                                    "second.NotifyPausedChanged", "second.NotifySaveChanged",
                                    "second.NotifyBrushChanged", "second.NotifyMenuListChanged",
                                    "second.NotifyToolListChanged", "second.NotifyUserChanged",
                                    "second.NotifyZoomChanged", "second.NotifyColourSelectorVisibilityChanged",
                                    "second.NotifyColourSelectorColourChanged", "second.NotifyColourPresetsChanged",
                                    "second.NotifyColourActivePresetChanged", "second.NotifyQuickOptionsChanged",
                                    "second.NotifyLastToolChanged"));
    // From now on both hear every change, in the order they were added.
    model->SetToolTip("tip");
    EXPECT_THAT(Take(), ElementsAre("view.NotifyToolTipChanged", "second.NotifyToolTipChanged"));
}

TEST_F(GameModelNotificationsTest, TheLogKeepsTheNewest100LinesAndPrintsOnlyWhenAsked)
{
    ::testing::internal::CaptureStdout();
    // One line more than the log holds. Only the last call passes true for printing, so the
    // captured output is that single line although all 101 are logged.
    for (int i = 1; i <= 101; i++)
        model->Log("line " + std::to_string(i), i == 101);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "line 101\n");
    const std::deque<std::string> lines = model->GetLog();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "line 101");
    EXPECT_EQ(lines.back(), "line 2");
    // One notification per Log call, 101 in all: dropping the oldest line sends nothing extra, and
    // lines that were not printed are announced too.
    const std::vector<std::string> heard = Take();
    ASSERT_EQ(heard.size(), 101u);
    EXPECT_EQ(heard.back(), "view.NotifyLogChanged(line 101)");
}

TEST_F(GameModelNotificationsTest, SetBrushIDTakesTheIdAsUnsignedModuloTheBrushCount)
{
    // With three brushes, 5 gives 5 % 3 = 2 and 3 wraps to 0. As a 32-bit unsigned number -1 is
    // 4294967295, a multiple of 3, so it gives 0; a signed remainder would give -1, which is no
    // valid index into the list.
    const std::pair<int, int> cases[] = {{5, 2}, {-1, 0}, {1, 1}, {3, 0}};
    for (const auto &[id, expected] : cases)
    {
        model->SetBrushID(id);
        EXPECT_EQ(model->GetBrushID(), expected) << id;
        EXPECT_EQ(model->GetBrush(), model->GetBrushList()[expected]);
        EXPECT_THAT(Take(), ElementsAre("view.NotifyBrushChanged"));
    }
}

TEST_F(GameModelNotificationsTest, ResumingFinishesAParticleStepStoppedPartWay)
{
    Simulation &sim = *model->GetSimulation();
    model->SetPaused(true);
    EXPECT_TRUE(model->GetPaused());
    EXPECT_THAT(Take(), ElementsAre("view.NotifyPausedChanged"));

    // No particle step is pending here, so resuming has nothing to finish: the log stays empty and
    // the pause notification is the only one.
    model->SetPaused(false);
    EXPECT_FALSE(model->GetPaused());
    EXPECT_THAT(model->GetLog(), IsEmpty());
    EXPECT_THAT(Take(), ElementsAre("view.NotifyPausedChanged"));

    // The second half pauses again and sets up a step that stopped at particle 500. The Take drops
    // the pause notification, so that the final list holds only what resuming sends.
    model->SetPaused(true);
    Take();
    ASSERT_GE(sim.CreatePart(-1, 100, 100, PT_DUST), 0);
    sim.debugCurrentParticle = 500;
    sim.framerender = 1; // the run to the end of the frame takes it off
    // Resuming first runs the remaining particles, which puts debugCurrentParticle back to 0 and
    // uses up the pending frame. The log line is sent before the pause notification, and the
    // expected order below depends on that.
    model->SetPaused(false);
    EXPECT_EQ(sim.paused, 0);
    EXPECT_EQ(sim.debugCurrentParticle, 0);
    EXPECT_EQ(sim.framerender, 0);
    EXPECT_THAT(model->GetLog(), ElementsAre("Updated particles from #500 to end due to unpause"));
    EXPECT_THAT(Take(), ElementsAre("view.NotifyLogChanged(Updated particles from #500 to end due to unpause)",
                                    "view.NotifyPausedChanged"));
}

TEST_F(GameModelNotificationsTest, FrameStepAddsToThePendingSingleFrames)
{
    // The counts add up, 2 + 1 = 3; a second call that replaced the first would leave 1. Stepping
    // changes the simulation's counter without telling the views.
    model->FrameStep(2);
    model->FrameStep(1);
    EXPECT_EQ(model->GetSimulation()->framerender, 3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(GameModelNotificationsTest, TheZoomWindowCoversBothBoundsOnlyWhileTheZoomIsOn)
{
    // A size of 20 at factor 4 makes a window 80 pixels wide and high, so it spans x 1280 to 1360
    // and y 0 to 80. Each of the four setters notifies, even while the zoom is off.
    model->SetZoomWindowPosition(ui::Point(1280, 0));
    model->SetZoomFactor(4);
    model->SetZoomSize(20);
    model->SetZoomPosition(ui::Point(100, 200));
    EXPECT_THAT(Take(), ElementsAre("view.NotifyZoomChanged", "view.NotifyZoomChanged", "view.NotifyZoomChanged",
                                    "view.NotifyZoomChanged"));
    // The same four points are used again once the zoom is on. While it is off even the two
    // corners of the window count as outside.
    const ui::Point points[] = {{1280, 0}, {1360, 80}, {1279, 40}, {1300, 81}};
    for (const ui::Point &p : points)
        EXPECT_FALSE(model->MouseInZoom(p)) << p.X << "," << p.Y;

    model->SetZoomEnabled(true);
    EXPECT_TRUE(model->GetZoomEnabled());
    EXPECT_THAT(Take(), ElementsAre("view.NotifyZoomChanged"));
    // Both corners belong to the window, so the far bounds are inclusive. The other two points
    // miss by one pixel: 1279 is left of 1280, and 81 is below 80.
    const std::pair<ui::Point, bool> cases[] = {
        {{1280, 0}, true}, {{1360, 80}, true}, {{1279, 40}, false}, {{1300, 81}, false}};
    for (const auto &[p, inside] : cases)
        EXPECT_EQ(model->MouseInZoom(p), inside) << p.X << "," << p.Y;

    // A point in the window maps to its offset divided by the factor, rounded down, plus the zoom
    // position. For (1303, 41) that is 23 / 4 = 5 and 41 / 4 = 10, giving (105, 210). The
    // inclusive far corner gives 80 / 4 = 20, so (120, 220), one past the last of the 20 magnified
    // cells. A point outside comes back unchanged.
    EXPECT_EQ(model->AdjustZoomCoords(ui::Point(1280, 0)), ui::Point(100, 200));
    EXPECT_EQ(model->AdjustZoomCoords(ui::Point(1303, 41)), ui::Point(105, 210));
    EXPECT_EQ(model->AdjustZoomCoords(ui::Point(1360, 80)), ui::Point(120, 220));
    EXPECT_EQ(model->AdjustZoomCoords(ui::Point(1279, 40)), ui::Point(1279, 40));
    EXPECT_EQ(model->GetZoomPosition(), ui::Point(100, 200));
    EXPECT_EQ(model->GetZoomWindowPosition(), ui::Point(1280, 0));
    EXPECT_EQ(model->GetZoomFactor(), 4);
    EXPECT_EQ(model->GetZoomSize(), 20);
}

TEST_F(GameModelNotificationsTest, ChoosingTheActivePresetAgainSelectsTheDecorationSetTool)
{
    // A tool that is not the decoration tool, so that the test can tell whether choosing a preset
    // replaces it.
    model->SetActiveTool(0, FakeTool(0));
    Take();
    model->SetActiveColourPreset(2);
    EXPECT_EQ(model->GetActiveColourPreset(), 2);
    EXPECT_EQ(model->GetActiveTool(0), FakeTool(0));
    EXPECT_THAT(Take(), ElementsAre("view.NotifyColourActivePresetChanged"));

    // Choosing the preset that is already active switches tool 0 to the decoration set tool. The
    // tool notification goes out first, and the preset notification follows although the index is
    // still 2.
    model->SetActiveColourPreset(2);
    EXPECT_EQ(model->GetActiveColourPreset(), 2);
    EXPECT_EQ(model->GetActiveTool(0), model->GetToolFromIdentifier("DEFAULT_DECOR_SET"));
    EXPECT_THAT(Take(), ElementsAre("view.NotifyActiveToolsChanged", "view.NotifyColourActivePresetChanged"));
}

TEST_F(GameModelNotificationsTest, PresetColoursChangeOnlyWithAnActivePresetInTheList)
{
    const std::vector<ui::Colour> presets = model->GetColourPresets();
    model->SetPresetColour(ui::Colour(1, 2, 3, 4)); // none active
    // The index is stored without being limited to the list, so the check happens when a colour is
    // set. Valid indexes are 0 to 7, and 8 leaves all the presets as they were.
    model->SetActiveColourPreset(8);               // index 9, beyond the eight
    Take();
    model->SetPresetColour(ui::Colour(1, 2, 3, 4));
    EXPECT_EQ(model->GetColourPresets(), presets);
    EXPECT_THAT(Take(), IsEmpty());

    // The last valid index, the counterpart to the 8 above: here the colour is stored and the
    // views are told.
    model->SetActiveColourPreset(7);
    Take();
    model->SetPresetColour(ui::Colour(1, 2, 3, 4));
    EXPECT_EQ(model->GetColourPresets()[7], ui::Colour(1, 2, 3, 4));
    EXPECT_THAT(Take(), ElementsAre("view.NotifyColourPresetsChanged"));
}

TEST_F(GameModelNotificationsTest, SelectorVisibilityNotifiesOnlyAChangeAndTheColourAlways)
{
    // The selector starts hidden, so hiding it is no change and sends nothing. Of the two calls
    // with true that follow, only the first sends a notification.
    model->SetColourSelectorVisibility(false);
    EXPECT_THAT(Take(), IsEmpty());
    model->SetColourSelectorVisibility(true);
    EXPECT_TRUE(model->GetColourSelectorVisibility());
    model->SetColourSelectorVisibility(true);
    EXPECT_THAT(Take(), ElementsAre("view.NotifyColourSelectorVisibilityChanged"));
    // Sets the colour it already has: unlike the visibility, the colour is not compared with the
    // old value first.
    model->SetColourSelectorColour(model->GetColourSelectorColour());
    EXPECT_THAT(Take(), ElementsAre("view.NotifyColourSelectorColourChanged"));
}

TEST_F(GameModelNotificationsTest, SettingsWithInfoTips)
{
    struct Case
    {
        std::function<void()> change;
        std::string tip; // empty: nothing happens
    };
    // The rows run in order on one model, and each starts from the state the previous one left.
    // Decorations can only be switched on with a tip after the row that switches them off.
    const Case cases[] = {
        {[&] { model->SetDecoration(true); }, ""}, // already on
        {[&] { model->SetDecoration(false); }, "Decorations Layer: Off"},
        {[&] { model->SetDecoration(true); }, "Decorations Layer: On"},
        {[&] { model->SetAHeatEnable(false); }, "Ambient Heat: Off"}, // always sets and tells
        {[&] { model->SetAHeatEnable(true); }, "Ambient Heat: On"},
        {[&] { model->ShowGravityGrid(true); }, "Gravity Grid: On"},
        {[&] { model->ShowGravityGrid(false); }, "Gravity Grid: Off"},
    };
    for (const Case &c : cases)
    {
        // The tip is emptied before each change, so an empty tip afterwards means that the change
        // set none. The Take drops the notification from this reset itself.
        model->SetInfoTip("");
        Take();
        c.change();
        EXPECT_EQ(model->GetInfoTip(), c.tip);
        if (c.tip.empty())
            EXPECT_THAT(Take(), IsEmpty());
        else
            EXPECT_THAT(Take(), ElementsAre("view.NotifyInfoTipChanged")) << c.tip;
    }
    EXPECT_TRUE(model->GetDecoration());
    EXPECT_TRUE(model->GetAHeatEnable());
    EXPECT_FALSE(model->GetGravityGrid());
}

TEST_F(GameModelNotificationsTest, ActiveAndLastTools)
{
    model->SetActiveTool(1, FakeTool(1));
    EXPECT_EQ(model->GetActiveTool(1), FakeTool(1));
    // The same tool twice gives one notification, because an unchanged last tool is not announced.
    // The tool strength is stored without any, so the list below has two entries for four calls.
    model->SetLastTool(FakeTool(2));
    model->SetLastTool(FakeTool(2));
    EXPECT_EQ(model->GetLastTool(), FakeTool(2));
    model->SetToolStrength(0.5f);
    EXPECT_FLOAT_EQ(model->GetToolStrength(), 0.5f);
    EXPECT_THAT(Take(), ElementsAre("view.NotifyActiveToolsChanged", "view.NotifyLastToolChanged"));
}

TEST_F(GameModelNotificationsTest, TheDecorationMenuHasItsOwnToolSet)
{
    // Menu 3 stands for the menus other than decoration. The tool chosen here belongs to the set
    // they use, and it is looked for again at the end.
    model->SetActiveMenu(3);
    model->SetActiveTool(0, FakeTool(0));
    EXPECT_THAT(Take(), ElementsAre("view.NotifyToolListChanged", "view.NotifyActiveToolsChanged"));
    // Entering the decoration menu swaps in its own set, whose tool 0 starts as the decoration set
    // tool. The views hear about the new tool list and then about the changed active tools.
    model->SetActiveMenu(GameModel::DecorationMenu);
    EXPECT_EQ(model->GetActiveMenu(), 15);
    EXPECT_EQ(model->GetActiveTool(0), model->GetToolFromIdentifier("DEFAULT_DECOR_SET"));
    model->SetActiveTool(0, FakeTool(3));
    // Choosing the menu that is already active swaps no tool set, so it adds only the last tool
    // list notification.
    model->SetActiveMenu(15);
    EXPECT_THAT(Take(), ElementsAre("view.NotifyToolListChanged", "view.NotifyActiveToolsChanged",
                                    "view.NotifyActiveToolsChanged", "view.NotifyToolListChanged"));
    // Menu 8 shows the tool that was chosen under menu 3, so the two share one set. Going back to
    // 15 brings back FakeTool(3), so each set keeps its choice while the other is in use.
    model->SetActiveMenu(8);
    EXPECT_EQ(model->GetActiveTool(0), FakeTool(0));
    model->SetActiveMenu(15);
    EXPECT_EQ(model->GetActiveTool(0), FakeTool(3));
}

TEST_F(GameModelNotificationsTest, NotificationsAreOwnedAndARemovalAlwaysNotifies)
{
    bool deleted = false;
    // AddNotification hands the object to the model, which deletes it on removal; the test must
    // not delete it as well.
    Notification *mine = new FlaggedNotification(deleted);
    Notification stranger("stranger");
    model->AddNotification(mine);
    EXPECT_THAT(model->GetNotifications(), ElementsAre(mine));
    // This one was never added and lives on the stack. The removal must leave the list alone and
    // must not delete the argument, yet it still notifies, which accounts for the second of the
    // three notifications below.
    model->RemoveNotification(&stranger);
    EXPECT_THAT(model->GetNotifications(), ElementsAre(mine));
    EXPECT_FALSE(deleted);
    model->RemoveNotification(mine);
    EXPECT_TRUE(deleted);
    EXPECT_THAT(model->GetNotifications(), IsEmpty());
    EXPECT_THAT(Take(), ElementsAre("view.NotifyNotificationsChanged", "view.NotifyNotificationsChanged",
                                    "view.NotifyNotificationsChanged"));
}

TEST_F(GameModelNotificationsTest, TheUserAndTheTipsNotify)
{
    model->SetUser(User(3, "ann"));
    EXPECT_EQ(model->GetUser().Username, "ann");
    model->SetInfoTip("info");
    model->SetToolTip("tool");
    EXPECT_EQ(model->GetInfoTip(), "info");
    EXPECT_EQ(model->GetToolTip(), "tool");
    EXPECT_THAT(Take(), ElementsAre("view.NotifyUserChanged", "view.NotifyInfoTipChanged",
                                    "view.NotifyToolTipChanged"));
}

TEST_F(GameModelNotificationsTest, HistoryAndClipboardDoNotNotify)
{
    GameSave *first = new GameSave(2, 2);
    // The clipboard takes the raw pointer over without copying, as the equal pointer below shows,
    // so the test does not delete the save.
    model->SetClipboard(first);
    model->SetClipboard(first); // the same save is kept, not deleted
    EXPECT_EQ(model->GetClipboard(), first);
    model->SetClipboard(new GameSave(1, 1)); // the first is deleted (the sanitizer build checks)
    model->SetHistoryPosition(3);
    model->SetUndoHistoryLimit(7);
    EXPECT_EQ(model->GetHistoryPosition(), 3);
    EXPECT_EQ(model->GetUndoHistoryLimit(), 7u);
    // Edge mode 1 also draws the border into the simulation, so a cell of the top row now holds
    // wall 8. The views are told nothing about it.
    model->SetEdgeMode(1);
    EXPECT_EQ(model->GetSimulation()->wallMap[0][5], 8);
    EXPECT_THAT(Take(), IsEmpty());
}
