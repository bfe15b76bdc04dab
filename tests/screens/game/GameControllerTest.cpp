// The game controller's construction, frame and event routing: events reach the scripts
// first, stick figures steer, link signs are followed, and the frame steps the
// simulation (single frames too while paused). The view's stand-in strokes paint and
// erase through the controller.
#include "screens/game/GameControllerFixture.h"

#include <sys/stat.h>

#include <cstdlib>

#include "TempFolder.h"
#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "screens/game/Brush.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewModel.h"
#include "screens/preview/PreviewView.h"
#include "screens/search/SearchController.h"
#include "screens/search/SearchView.h"
#include "ui/Textbox.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Component.h"
#include "ui/KeyCodes.h"

namespace
{

// Particles of the type within the square of half-width 5 around the point.
int CountAround(Simulation &sim, int x, int y, int type)
{
    // The square spans 11 by 11 = 121 cells and reaches one cell past a radius-4 brush on each
    // side, so a brush one cell too wide pushes the count above 49. There is no bounds check: the
    // point has to lie at least 5 cells inside the particle map.
    int count = 0;
    for (int dy = -5; dy <= 5; dy++)
        for (int dx = -5; dx <= 5; dx++)
            count += TYP(sim.pmap[y + dy][x + dx]) == type;
    return count;
}

// A component that takes the window's key focus and counts the keys it is given.
class KeyCounter : public ui::Component
{
public:
    // Placed at the origin with a size of 1 by 1, as the counter gets its keys through focus and
    // not through its position.
    KeyCounter() : ui::Component(ui::Point(0, 0), ui::Point(1, 1)) {}
    void OnKeyPress(int, std::uint16_t, bool, bool, bool) override { presses++; }
    int presses = 0;
};
} // namespace

// The view spans the full window, which is taller than the simulation area: rows from 900 down
// belong to the tool bar and not to the particle map.
TEST_F(GameControllerTest, TheViewCoversTheFrame)
{
    EXPECT_EQ(View().Position, ui::Point(0, 0));
    EXPECT_EQ(View().Size, ui::Point(1617, 940));
    EXPECT_EQ(Engine().CurrentWindow, &View());
}

TEST_F(GameControllerTest, LeftPaintsDustWithTheRadiusFourEllipseAndRightErases)
{
    GameView *view = controller->GetView();
    // The handlers are called on the view itself, not through the engine's Forward calls. Button 1
    // is left, 2 middle and 3 right.
    view->OnMouseDown(200, 300, 1);
    view->OnMouseUp(200, 300, 1);
    // The radius-4 ellipse: the 49 cells with dx² + dy² ≤ 16.
    EXPECT_EQ(CountAround(Sim(), 200, 300, PT_DUST), 49);
    // The centre is filled, while 5 cells to the right or below is already outside. Row by row the
    // ellipse holds 9 + 2·7 + 2·7 + 2·5 + 2·1 = 49 cells.
    EXPECT_EQ(TypeAt(200, 300), PT_DUST);
    EXPECT_EQ(TypeAt(205, 300), PT_NONE);
    EXPECT_EQ(TypeAt(200, 305), PT_NONE);

    // A held button paints along the pointer's way.
    view->OnMouseDown(400, 300, 1);
    // The last two arguments are the movement since the previous position: 440 - 400 = 40 across
    // and 0 down.
    view->OnMouseMove(440, 300, 40, 0);
    view->OnMouseUp(440, 300, 1);
    // The ellipses at the two ends reach only to x = 404 and x = 436, so dust at 410, 420 and 430
    // must come from the line drawn between the two pointer positions.
    for (int x = 400; x <= 440; x += 10)
        EXPECT_EQ(TypeAt(x, 300), PT_DUST) << x;

    // The right button's tool takes the first ellipse away again. The press uses the same centre
    // and radius, so not one of the 49 cells may be left.
    view->OnMouseDown(200, 300, 3);
    view->OnMouseUp(200, 300, 3);
    EXPECT_EQ(CountAround(Sim(), 200, 300, PT_DUST), 0);
    // Without a button held the pointer draws nothing; the middle button paints nothing.
    view->OnMouseMove(600, 300, 1, 1);
    view->OnMouseDown(700, 300, 2);
    EXPECT_EQ(CountAround(Sim(), 600, 300, PT_DUST) + CountAround(Sim(), 700, 300, PT_DUST), 0);
    // Presses outside the simulation area (the tool bar's rows) paint nothing.
    view->OnMouseDown(200, 905, 1);
    view->OnMouseUp(200, 905, 1);
    // The count is centred on row 894 because 894 + 5 = 899 is the last simulation row: as close
    // to the press at row 905 as the square can go without leaving the map.
    EXPECT_EQ(CountAround(Sim(), 200, 894, PT_DUST), 0);
}

TEST_F(GameControllerTest, TickStepsDrawRendersAndTheScriptsTickAfterTheDraw)
{
    Click(300, 100, 1);
    const auto lowestDust = [&] {
        // Rows are scanned from top to bottom and later matches overwrite earlier ones, so the
        // result is the largest y holding dust, or -1 if there is none. The columns run 20 cells
        // to either side of the click, which leaves room for grains that slide sideways.
        int lowest = -1;
        for (int y = 0; y < 900; y++)
            for (int x = 280; x < 321; x++)
                if (TypeAt(x, y) == PT_DUST)
                    lowest = y;
        return lowest;
    };
    // The click at row 100 with radius 4 reaches down to row 104, which is the starting value for
    // the fall measured below.
    EXPECT_EQ(lowestDust(), 104);
    for (int frame = 0; frame < 20; frame++)
        Engine().Tick();
    EXPECT_GT(lowestDust(), 104) << "dust falls";
    // Twenty engine ticks have passed without a script tick. The count goes to 1 only after the
    // Draw below, which ties the scripts' tick to drawing and not to simulation steps.
    EXPECT_EQ(interpreter->ticks, 0);

    // Cleared first, so that pixels found lit afterwards come from this one Draw.
    canvas->Clear();
    Engine().Draw();
    int lit = 0;
    // The frame is one flat array with a row stride of 1617, the window's width. The scan goes
    // down to row 199 because the dust has left its starting rows.
    for (int y = 90; y < 200; y++)
        for (int x = 280; x < 321; x++)
            lit += canvas->GetFrame()[y * 1617 + x] != 0;
    // The bound stays below the 49 grains painted, as their exact places after the fall are not
    // fixed here.
    EXPECT_GT(lit, 40);
    EXPECT_EQ(interpreter->ticks, 1);
}

TEST_F(GameControllerTest, ConstructionTellsTheScriptsEachSlotInOrder)
{
    // Static, so that the lambda below can assign it without a capture.
    static RecordingInterpreter *made = nullptr;
    // The maker is shared by the whole class. It is saved here and put back right after the
    // construction, or later tests would build their controllers with this lambda.
    const GameController::InterpreterMaker previous = GameController::makeInterpreter;
    GameController::makeInterpreter = [](GameController *c, GameModel *m) -> CommandInterface * {
        made = new RecordingInterpreter(c, m);
        return made;
    };
    // Without this reset the new controller would be built before the assignment destroyed the old
    // one, and two controllers would exist at once.
    controller.reset();
    controller = std::make_unique<GameController>();
    GameController::makeInterpreter = previous;

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(controller->commandInterface, made);
    // The expected calls are derived from the tools the model ended up with, so the test follows a
    // change of defaults. A slot without a tool is expected to be reported as "null".
    std::vector<std::string> expected;
    for (int slot = 0; slot < 4; slot++)
    {
        Tool *tool = Model().GetActiveTool(slot);
        expected.push_back("OnActiveToolChanged(" + std::to_string(slot) + "," +
                           (tool ? tool->GetIdentifier() : std::string("null")) + ")");
    }
    // Comparing the whole list also catches a repeated call, a wrong order or an extra call made
    // during construction.
    EXPECT_EQ(made->calls, expected);
    EXPECT_EQ(expected[0], "OnActiveToolChanged(0,DEFAULT_PT_DUST)");
}

TEST_F(GameControllerTest, AKeyTheScriptsRefuseReachesNothingElse)
{
    auto *counter = new KeyCounter();
    View().AddComponent(counter);
    // Focus is what brings keys to the counter; without it the unchanged counts below would prove
    // nothing.
    View().FocusComponent(counter);
    Press('x');
    EXPECT_EQ(counter->presses, 1) << "an accepted key reaches the window";

    interpreter->refusedKeys = {'s'};
    // An accepted 's' has two effects, starting a selection and setting bit 0x8 of the second
    // figure, and a refusal must stop both as well as the component's key press.
    Press('s');
    EXPECT_FALSE(View().SelectModeActive());
    EXPECT_EQ(Sim().player2.command, 0);
    EXPECT_EQ(counter->presses, 1);
    // A refused release leaves the bits alone too.
    Press(KeyUp);
    interpreter->refusedKeys = {KeyUp};
    Release(KeyUp);
    EXPECT_EQ(Sim().player.command, 0x4);

    interpreter->refusedKeys.clear();
    // The same key now works, which shows that the refusal, and not some other state, held it back
    // before.
    Press('s');
    EXPECT_TRUE(View().SelectModeActive());
    EXPECT_EQ(Sim().player2.command, 0x8);
}

TEST_F(GameControllerTest, WithASecondFigureOnScreenDSteersAndCtrlDTogglesTheDebugHud)
{
    ASSERT_GE(Sim().CreatePart(-1, 300, 300, PT_STKM2), 0);
    // The figure has to show up in elementCount before 'd' is pressed, since the meaning of 'd'
    // depends on a second figure being present.
    controller->Update();
    ASSERT_EQ(Sim().elementCount[PT_STKM2], 1);

    Press('d');
    EXPECT_EQ(Sim().player2.command & 0x2, 0x2);
    EXPECT_FALSE(controller->GetDebugHUD());
    // The second argument stands for Ctrl. With the figure on screen a plain 'd' leaves the HUD
    // alone, and Ctrl is needed to toggle it.
    Press('d', true);
    EXPECT_TRUE(controller->GetDebugHUD());
    Press('w');
    // The same split holds for 'w': plain, it leaves the gravity mode at 0; with Ctrl it moves the
    // mode on to 1, which the info tip calls "Gravity: Off".
    EXPECT_EQ(Sim().gravityMode, 0);
    Press('w', true);
    EXPECT_EQ(Sim().gravityMode, 1);
    EXPECT_EQ(Model().GetInfoTip(), "Gravity: Off");
    Release('w');
    Release('d');
    EXPECT_EQ(Sim().player2.command, 0);
    // previousCommand keeps the bits from just before the latest release. As 'w' was let go first,
    // only the 0x2 of 'd' was still set when 'd' came up.
    EXPECT_EQ(Sim().player2.previousCommand, 0x2);

    // Without the figure, d only toggles the HUD (and still sets the bit).
    Sim().Clear();
    // The frame has to run after the Clear so that the controller no longer takes the second
    // figure to be there.
    controller->Update();
    // The HUD was switched on by Ctrl+D above, so a single toggle turns it off.
    Press('d');
    EXPECT_FALSE(controller->GetDebugHUD());
}

TEST_F(GameControllerTest, ArrowsSteerTheFirstFigureExceptDuringASelection)
{
    Press(KeyRight);
    Press(KeyLeft);
    Press(KeyUp);
    // The bits add up instead of replacing each other: the horizontal pair 0x1 and 0x2 plus 0x4
    // for up make 0x7.
    EXPECT_EQ(Sim().player.command, 0x1 | 0x2 | 0x4);
    // Releasing left while right is held clears both horizontal bits.
    Release(KeyLeft);
    EXPECT_EQ(Sim().player.command, 0x4);
    // The state before the release, 0x7, is kept even though the release cleared two bits at once.
    EXPECT_EQ(Sim().player.previousCommand, 0x7);
    Release(KeyUp);
    // The right arrow was never released, yet nothing is left set, because letting go of left had
    // already cleared its bit.
    EXPECT_EQ(Sim().player.command, 0);

    Press('s');
    ASSERT_TRUE(View().SelectModeActive());
    Press(KeyRight);
    Press(KeyUp);
    // While the selection is active the arrows set no bits, so the command stays at the 0 reached
    // above.
    EXPECT_EQ(Sim().player.command, 0);
}

TEST_F(GameControllerTest, ARefusedHeldTickEndsTheSelection)
{
    Press('s');
    ASSERT_TRUE(View().SelectModeActive());
    // This tick is the control: the selection outlives a tick until the scripts' answer is changed
    // to false.
    Engine().Tick();
    EXPECT_TRUE(View().SelectModeActive());
    interpreter->heldTickAnswer = false;
    Engine().Tick();
    EXPECT_FALSE(View().SelectModeActive());
}

TEST_F(GameControllerTest, RefusedMouseEventsReachNeitherSignsNorTheWindow)
{
    // The sign carries a working link, so the missing preview below is due to the refusal and not
    // to a dead sign.
    Sim().signs.emplace_back("{c:123|Open}", 300, 300, 1);
    interpreter->refuseMouse = true;
    Click(300, 290, 1);
    EXPECT_EQ(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(Count(PT_DUST), 0);
    // The release is still reported to the scripts after they refused the press, and it is the
    // last thing they hear.
    EXPECT_EQ(interpreter->calls.back(), "OnMouseUp(1,0)");
}

// --- Link signs ---

class SignLinkTest : public GameControllerTest
{
protected:
    // The centre of sign i's label box.
    ui::Point CentreOf(int i)
    {
        // The reference points into the signs vector, so it must not be kept across AddSign, which
        // may move the elements. The centre is returned by value and stays usable after more signs
        // are added.
        const Sign &sign = Sim().signs[i];
        // The box is measured from the display text and not from the raw string with its braces
        // and target, so that it matches what is on screen.
        const Sign::Box box = sign.Bounds(sign.DisplayText(Sim()));
        return ui::Point(box.left + box.width / 2, box.top + box.height / 2);
    }
    int AddSign(const std::string &text, int x, int y)
    {
        Sim().signs.emplace_back(text, x, y, 1);
        // New signs go to the end, which makes the last index the new sign's index, as GetSignAt
        // and CentreOf count them.
        return int(Sim().signs.size()) - 1;
    }
};

TEST_F(SignLinkTest, AButtonSignMakesOneSparkAtItsPointAndConsumesThePress)
{
    // Sparks are made by sparking the conductor under the sign's point.
    Sim().CreatePartBox(395, 395, 405, 405, PT_METL, 0);
    // The click lands on the label's centre, whereas the spark is expected at (400, 400), the
    // sign's own point. Metal fills 395 to 405 in both directions, so there is a conductor there.
    const ui::Point at = CentreOf(AddSign("{b|Push}", 400, 400));
    Click(at.X, at.Y, 1);
    // A press and a release together must give one spark, not two.
    EXPECT_EQ(Count(PT_SPRK), 1);
    EXPECT_EQ(TypeAt(400, 400), PT_SPRK);
    EXPECT_EQ(Count(PT_DUST), 0) << "neither the press nor the release reached the window";
}

TEST_F(SignLinkTest, ASaveSignOpensThePreviewAndAPlainSignIsNoLink)
{
    const ui::Point plain = CentreOf(AddSign("Just a label", 200, 600));
    Click(plain.X, plain.Y, 1);
    EXPECT_EQ(controller->GetActivePreview(), nullptr);
    EXPECT_GT(Count(PT_DUST), 0) << "a plain sign lets the stroke through";

    // A target of 0 has the form of a save link but opens nothing.
    const ui::Point zero = CentreOf(AddSign("{c:0|Nothing}", 800, 600));
    Click(zero.X, zero.Y, 1);
    EXPECT_EQ(controller->GetActivePreview(), nullptr);

    const ui::Point at = CentreOf(AddSign("{c:123|Open}", 400, 400));
    Click(at.X, at.Y, 1);
    ASSERT_NE(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(controller->GetActivePreview()->GetSaveID(), 123);
    EXPECT_EQ(controller->GetActivePreview()->GetSaveDate(), 0);
    // The preview shows save 123 with a date of 0 and without the request to open it at once.
    EXPECT_FALSE(controller->GetActivePreview()->GetModel()->GetDoOpen());
    EXPECT_EQ(Engine().CurrentWindow, controller->GetActivePreview()->GetView());
}

TEST_F(SignLinkTest, ASearchSignOpensTheBrowserWithItsLongTarget)
{
    // Six hundred characters, so that a target cut short on its way to the search field would be
    // noticed.
    const std::string query(600, 'q');
    const ui::Point at = CentreOf(AddSign("{s:" + query + "|Find}", 400, 400));
    // The right button follows links too.
    Click(at.X, at.Y, 3);
    ASSERT_NE(controller->GetSearch(), nullptr);
    EXPECT_EQ(controller->GetSearch()->GetView()->searchField->GetText(), query);
    EXPECT_EQ(Engine().CurrentWindow, controller->GetSearch()->GetView());
}

TEST_F(SignLinkTest, ReleasingOnAnotherSignFollowsTheSecond)
{
    const ui::Point first = CentreOf(AddSign("{c:123|First}", 300, 300));
    const ui::Point second = CentreOf(AddSign("{c:456|Second}", 700, 300));
    Engine().ForwardMouseDown(first.X, first.Y, 1);
    // The sign under the release decides: 456 opens although the press was on 123.
    Engine().ForwardMouseUp(second.X, second.Y, 1);
    ASSERT_NE(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(controller->GetActivePreview()->GetSaveID(), 456);
}

TEST_F(SignLinkTest, TheSignToolInSlotZeroKeepsTheLeftButtonForItself)
{
    controller->SetActiveTool(0, ToolNamed("DEFAULT_UI_SIGN"));
    const ui::Point at = CentreOf(AddSign("{c:123|Open}", 400, 400));
    Click(at.X, at.Y, 1);
    EXPECT_EQ(controller->GetActivePreview(), nullptr);
    // The left click belongs to the sign tool, which opens its window over the game.
    if (Engine().CurrentWindow != controller->GetView())
        Engine().ForwardKeyPress(27, 0, false, false, false);
    // Key 27 is Escape and closes the sign tool's window if one came up. The right click below has
    // to start from the game's own window, hence the assertion.
    ASSERT_EQ(Engine().CurrentWindow, controller->GetView());
    // With the sign tool in slot 0 the right button still follows the link, on the very same spot.
    Click(at.X, at.Y, 3);
    ASSERT_NE(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(controller->GetActivePreview()->GetSaveID(), 123);
}

TEST_F(SignLinkTest, TheLastSignWinsAndTheBoxEdgesCount)
{
    AddSign("one", 400, 400);
    // Both signs sit at one point, so their boxes overlap. Index 1, the later one, is expected to
    // win.
    AddSign("two", 400, 400);
    const Sign &sign = Sim().signs[1];
    const Sign::Box box = sign.Bounds(sign.DisplayText(Sim()));
    EXPECT_EQ(controller->GetSignAt(box.left, box.top), 1);
    // The far edges count as inside, so a box of width 10 answers on 11 columns, left to left +
    // 10. One cell beyond an edge yields -1.
    EXPECT_EQ(controller->GetSignAt(box.left + box.width, box.top + box.height), 1);
    EXPECT_EQ(controller->GetSignAt(box.left - 1, box.top), -1);
    EXPECT_EQ(controller->GetSignAt(box.left, box.top + box.height + 1), -1);
    EXPECT_EQ(controller->GetSignText(0), "one");
}

class ThreadSignTest : public SignLinkTest
{
protected:
    void SetUp() override
    {
        SignLinkTest::SetUp();
        // A script of this name stands in for the desktop's URL opener, so the test can read what
        // would have been opened and starts no browser.
        const std::string tool = folder / "xdg-open";
        // The script writes its arguments one per line and appends them, so a second launch would
        // show as an extra line.
        TempFolder::Write(tool, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + log + "'\n");
        // Without the execute bit the script would not be run from the search path.
        ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
        const char *path = std::getenv("PATH");
        savedPath = path ? path : "";
        // The test's folder goes in front so that its script is found before an installed one. The
        // old entries stay behind it.
        setenv("PATH", (folder.path.string() + ":" + savedPath).c_str(), 1);
        savedAddress = SaveServerWebAddress;
        SaveServerWebAddress = "http://forum.test";
    }
    void TearDown() override
    {
        // The address and PATH belong to the whole process, so both are put back for the tests
        // that follow.
        SaveServerWebAddress = savedAddress;
        setenv("PATH", savedPath.c_str(), 1);
        SignLinkTest::TearDown();
    }

    // Initialised with the object, so the path is ready when SetUp writes it into the script.
    std::string log = folder / "calls.log";
    std::string savedPath;
    std::string savedAddress;
};

TEST_F(ThreadSignTest, AThreadSignOpensTheForumThreadInTheBrowser)
{
    const ui::Point at = CentreOf(AddSign("{t:456|x}", 400, 400));
    Click(at.X, at.Y, 1);
    // The file is read straight after the click without waiting, so the script must have finished
    // by the time Click returns.
    EXPECT_EQ(TempFolder::Read(log), "http://forum.test/Discussions/Thread/View.html?Thread=456\n");
    EXPECT_EQ(Count(PT_DUST), 0);
}

// --- The frame ---

TEST_F(GameControllerTest, FrameStepRunsExactlyOneParticleStepAndPauses)
{
    Sim().CreatePart(-1, 500, 100, PT_DUST);
    // The dust is the first particle made, so its data sits at index 0.
    const auto positionY = [&] { return Sim().parts[0].y; };
    controller->SetPaused(false);
    controller->FrameStep();
    EXPECT_TRUE(Model().GetPaused()) << "a running game pauses";
    // FrameStep itself moves nothing. It pauses the game and leaves one step pending, which the
    // next Update carries out and counts down to 0.
    EXPECT_EQ(Sim().framerender, 1);

    const float before = positionY();
    controller->Update();
    const float afterStep = positionY();
    EXPECT_GT(afterStep, before);
    EXPECT_EQ(Sim().framerender, 0);
    for (int frame = 0; frame < 3; frame++)
        controller->Update();
    // Exact equality is right for these floats, since nothing may write to the position while no
    // step is pending.
    EXPECT_EQ(positionY(), afterStep) << "paused: no further particle steps";
}

TEST_F(GameControllerTest, ARespawnedFigureCarriesTheRightButtonsElementOrDust)
{
    // Slot 1 is the right button's tool. Update hands its element to both figures.
    controller->SetActiveTool(1, ToolNamed("DEFAULT_PT_WATR"));
    controller->Update();
    EXPECT_EQ(Sim().player.element, PT_WATR);
    EXPECT_EQ(Sim().player2.element, PT_WATR);
    // A wall is not an element, so the figure falls back to dust instead of keeping the water from
    // before.
    controller->SetActiveTool(1, ToolNamed("DEFAULT_WL_WALL"));
    controller->Update();
    EXPECT_EQ(Sim().player.element, PT_DUST);
}

// --- Construction and the Client ---

TEST_F(GameControllerTest, TheLoggedInUserReachesTheModelWhileTheControllerLives)
{
    Client::Instance().SetAuthUser(User(7, "ann"));
    EXPECT_EQ(Model().GetUser().UserID, 7);
    EXPECT_EQ(Model().GetUser().Username, "ann");
    // The controller goes before the last SetAuthUser, which also replaces "ann" in the
    // process-wide Client so that she does not carry over into later tests.
    controller.reset();
    // A controller gone is no longer told.
    Client::Instance().SetAuthUser(User());
}

TEST_F(GameControllerTest, TheDebugHudStartsFromThePreference)
{
    EXPECT_FALSE(controller->GetDebugHUD());
    // The model writes the preference back when it goes.
    controller.reset();
    // The preference is set between the two controllers: set any earlier, it would be overwritten
    // as the old model goes; any later, the new controller would have read the old value.
    Client::Instance().SetPref("Renderer.DebugMode", true);
    controller = std::make_unique<GameController>();
    EXPECT_TRUE(controller->GetDebugHUD());
    Client::Instance().SetPref("Renderer.DebugMode", false);
}
