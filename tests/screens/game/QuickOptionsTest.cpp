// The six quick options: their icons and tips, what each toggles and reports, and the
// rebuilt list deleting the old options with their listeners.
#include "screens/game/GameControllerFixture.h"

#include "graphics/Renderer.h"
#include "screens/game/QuickOption.h"
#include "simulation/NewtonianGravity.h"

namespace
{
// Counts the updates it hears and reports its deletion.
class CountingListener : public QuickOptionListener
{
public:
    // The counters are references to a test's local variables, so each listener has to be deleted
    // before that test returns.
    CountingListener(int &updates, int &deleted) : updates(updates), deleted(deleted) {}
    ~CountingListener() override { deleted++; }
    void OnValueChanged(QuickOption *) override { updates++; }

    int &updates;
    int &deleted;
};

// The icon letter serves as the key. A miss records a failure and returns null, which the callers
// do not check before use.
QuickOption *OptionWithIcon(GameModel &model, const std::string &icon)
{
    for (QuickOption *option : model.GetQuickOptions())
        if (option->GetIcon() == icon)
            return option;
    ADD_FAILURE() << "no option " << icon;
    return nullptr;
}
} // namespace

TEST_F(GameControllerTest, TheSixOptionsInOrderWithTheirTips)
{
    const std::vector<QuickOption *> options = Model().GetQuickOptions();
    // The escape \x08g is two characters, byte 8 and the letter g, because g is no hexadecimal
    // digit and ends the escape.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"P", "Sand effect"},
        {"G", "Draw gravity field \x08g(ctrl+g)"},
        {"D", "Draw decorations \x08g(ctrl+b)"},
        {"N", "Newtonian Gravity \x08g(n)"},
        {"A", "Ambient heat \x08g(u)"},
        {"C", "Show Console \x08g(~)"},
    };
    // This has to stop the test on a mismatch, because the loop indexes the expected list by the
    // number of options found.
    ASSERT_EQ(options.size(), expected.size());
    for (std::size_t i = 0; i < options.size(); i++)
    {
        EXPECT_EQ(options[i]->GetIcon(), expected[i].first);
        EXPECT_EQ(options[i]->GetDescription(), expected[i].second);
        EXPECT_EQ(options[i]->GetType(), QuickOption::Toggle);
        EXPECT_EQ(options[i]->GetOptionIndex(), 0);
        EXPECT_EQ(options[i]->GetOptionCount(), 0);
    }
}

TEST_F(GameControllerTest, TheNewtonianGravityOptionStartsAndStopsTheWorker)
{
    QuickOption *option = OptionWithIcon(Model(), "N");
    ASSERT_FALSE(option->GetToggle());
    // Each press must show in three places: the simulation's flag, the option's own state and the
    // info tip.
    option->Perform();
    EXPECT_NE(Sim().newtonianGravity->enabled, 0);
    EXPECT_TRUE(option->GetToggle());
    EXPECT_EQ(Model().GetInfoTip(), "Newtonian Gravity: On");
    // One frame with the worker running.
    controller->Update();
    option->Perform();
    EXPECT_EQ(Sim().newtonianGravity->enabled, 0);
    EXPECT_FALSE(option->GetToggle());
    EXPECT_EQ(Model().GetInfoTip(), "Newtonian Gravity: Off");

    // Here the change comes from the controller instead of the option, as with a key press. The
    // option must still show the new state.
    controller->ToggleNewtonianGravity();
    EXPECT_TRUE(option->GetToggle());
    controller->ToggleNewtonianGravity();
    EXPECT_FALSE(option->GetToggle());
}

TEST_F(GameControllerTest, TheDecorationsOptionTurnsTheLayerOffAndRefreshesEveryOption)
{
    int updates = 0, deleted = 0;
    for (QuickOption *option : Model().GetQuickOptions())
        option->AddListener(new CountingListener(updates, deleted));
    // Forces the layer on, so that a single press has a known result, off.
    Model().GetRenderer()->decorationsEnabled = 1;
    QuickOption *option = OptionWithIcon(Model(), "D");
    option->Perform();
    EXPECT_EQ(Model().GetRenderer()->decorationsEnabled, 0);
    EXPECT_FALSE(option->GetToggle());
    EXPECT_EQ(Model().GetInfoTip(), "Decorations Layer: Off");
    // One option was pressed, yet all six are notified: with one listener on each, six updates in
    // total.
    EXPECT_EQ(updates, 6);
    // The fixture owns the controller and would otherwise delete it after this test's locals are
    // gone, leaving the listener destructors to write to dead counters.
    controller.reset(); // the listeners go with the options, before the counters
    EXPECT_EQ(deleted, 6);
}

TEST_F(GameControllerTest, TheSandGravityGridHeatAndConsoleOptions)
{
    // A marker text, so that an option which sets no tip can be told from one that does.
    Model().SetInfoTip("unchanged");
    QuickOption *sand = OptionWithIcon(Model(), "P");
    // The starting state is read, not assumed, and the checks below compare against its opposite.
    const bool powder = sand->GetToggle();
    sand->Perform();
    EXPECT_EQ(sand->GetToggle(), !powder);
    EXPECT_EQ(Sim().prettyPowder, powder ? 0 : 1);
    EXPECT_EQ(Model().GetInfoTip(), "unchanged") << "no tip for the sand effect";

    QuickOption *grid = OptionWithIcon(Model(), "G");
    Model().GetRenderer()->gravityFieldEnabled = false;
    grid->Perform();
    EXPECT_TRUE(grid->GetToggle());
    EXPECT_EQ(Model().GetInfoTip(), "Gravity Grid: On");
    grid->Perform();
    EXPECT_EQ(Model().GetInfoTip(), "Gravity Grid: Off");

    QuickOption *heat = OptionWithIcon(Model(), "A");
    const bool ambient = heat->GetToggle();
    heat->Perform();
    EXPECT_EQ(heat->GetToggle(), !ambient);
    EXPECT_EQ(Model().GetAHeatEnable(), !ambient);

    QuickOption *console = OptionWithIcon(Model(), "C");
    // The console option is of the toggle type but acts as a plain button, so it reads as off both
    // before and after the press.
    EXPECT_FALSE(console->GetToggle());
    console->Perform();
    EXPECT_FALSE(console->GetToggle());
}

TEST_F(GameControllerTest, RebuildingTheOptionsDeletesTheOldOnesWithTheirListeners)
{
    int updates = 0, deleted = 0;
    for (QuickOption *option : Model().GetQuickOptions())
        option->AddListener(new CountingListener(updates, deleted));
    // The rebuild must delete all six old options, and each one takes its listener with it.
    Model().BuildQuickOptionMenu(controller.get());
    EXPECT_EQ(deleted, 6);
    EXPECT_EQ(updates, 0) << "the old listeners hear nothing more";
    EXPECT_EQ(Model().GetQuickOptions().size(), 6u);

    // The controller deletes the options, and so their listeners, before the model.
    for (QuickOption *option : Model().GetQuickOptions())
        option->AddListener(new CountingListener(updates, deleted));
    // The deletion counter carries on from the rebuild: 6 old listeners plus 6 new ones make 12.
    controller.reset();
    EXPECT_EQ(deleted, 12);
}
