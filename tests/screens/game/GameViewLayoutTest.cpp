// The game window's constructor widgets, the save button's tips and split, the tool
// strip's scrolling, and the actions behind the menu, pause, tool and quick-option
// buttons, driven through the engine.
#include <gtest/gtest.h>

#include "graphics/Icons.h"
#include "screens/game/GameViewActions.h"
#include "screens/game/GameViewFixture.h"
#include "screens/game/QuickOption.h"
#include "screens/game/Tool.h"
#include "simulation/MenuSection.h"

using ::testing::ElementsAre;

namespace
{
// Records which half of a split button ran its callback. The vector belongs to the test and is
// held by reference, so it must outlive the last click that can reach this object.
class SideLog : public SplitButtonAction
{
public:
    explicit SideLog(std::vector<std::string> &log) : log(log) {}
    void LeftActionCallback(SplitButton *) override { log.push_back("left"); }
    void RightActionCallback(SplitButton *) override { log.push_back("right"); }

private:
    std::vector<std::string> &log;
};

// A switch whose state lives in the test.
class FlagOption : public QuickOption
{
public:
    // The base class receives null as its third argument. Both overrides get by without it, since
    // they touch nothing but the referenced flag, which has to outlive the option and its button.
    FlagOption(bool &flag, Type type) : QuickOption("F", "A flag", nullptr, type), flag(flag) {}
    void Perform() override { flag = !flag; }
    bool GetToggle() override { return flag; }

private:
    bool &flag;
};
} // namespace

// The table is in component order as well as screen order. The scroll bar is component 0 and row i
// is component i + 1, so inserting a widget in the constructor shifts the index of those after it
// and needs a new row here.
TEST_F(GameViewTest, TheBottomRowAndTheElementSearchButtonFollowTheirTable)
{
    struct Row
    {
        ui::Button *button;
        ui::Point position;
        ui::Point size;
        const char *caption;
        int icon;
        const char *tip;
    };
    // This button is reached by its index. Twelve rows follow the scroll bar, so the last row, i =
    // 11, stands at component 12.
    ui::Button *elementSearch = static_cast<ui::Button *>(view->GetComponent(12));
    EXPECT_EQ(IndexOf(view->scrollBar), 0);
    // Neighbours in the bottom row leave one pixel free: the search button covers x 1 to 17 and
    // the reload button starts at 19. The vote buttons instead share a column, as 188 + 39 = 227
    // while the second one starts at 226. The element search button sits 16 pixels above the pause
    // button, in the same right-hand column.
    const Row rows[] = {
        {view->searchButton, {1, 924}, {17, 15}, "", IconOpen,
         "Find & open a simulation. Hold Ctrl to load offline saves."},
        {view->reloadButton, {19, 924}, {17, 15}, "", IconReload, "Reload the simulation"},
        {view->saveSimulationButton, {37, 924}, {150, 15}, "[untitled simulation]", IconSave,
         "Overwrite the open simulation on your hard drive."},
        {view->upVoteButton, {188, 924}, {39, 15}, "", IconVoteUp, "Like this save"},
        {view->downVoteButton, {226, 924}, {15, 15}, "", IconVoteDown, "Dislike this save"},
        {view->tagSimulationButton, {242, 924}, {227, 15}, "[no tags set]", IconTag, "Add simulation tags"},
        {view->clearSimButton, {1458, 924}, {17, 15}, "", IconNew, "Erase everything"},
        {view->loginButton, {1476, 924}, {92, 15}, "[sign in]", IconLogin, "Sign into simulation server"},
        {view->simulationOptionButton, {1569, 924}, {15, 15}, "", IconSimulationSettings, "Simulation options"},
        {view->displayModeButton, {1585, 924}, {15, 15}, "", IconRenderSettings, "Renderer options"},
        {view->pauseButton, {1601, 924}, {15, 15}, "", IconPause, "Pause/Resume the simulation"},
        {elementSearch, {1601, 908}, {15, 15}, "\xE5", NoIcon, "Search for elements"},
    };
    for (int i = 0; i < int(std::size(rows)); i++)
    {
        const Row &row = rows[i];
        SCOPED_TRACE(row.tip);
        EXPECT_EQ(IndexOf(row.button), i + 1); // after the scroll bar
        EXPECT_EQ(row.button->Position, row.position);
        EXPECT_EQ(row.button->Size, row.size);
        EXPECT_EQ(row.button->GetText(), row.caption);
        EXPECT_EQ(row.button->Appearance.Icon, row.icon);
        EXPECT_EQ(row.button->ToolTipText, row.tip);
        // The comparison is true for the pause row and false for the other rows, so one line
        // checks both that pause toggles and that the rest do not.
        EXPECT_EQ(row.button->GetTogglable(), row.button == view->pauseButton);
    }

    // Margins against the defaults of top 1, right 4, bottom 1, left 4.
    auto margins = [](const ui::Button *button) {
        const ui::Appearance &look = button->Appearance;
        return std::make_tuple(look.MarginTop, look.MarginRight, look.MarginBottom, look.MarginLeft);
    };
    EXPECT_EQ(margins(view->searchButton), std::make_tuple(1, 4, 1, 4));
    EXPECT_EQ(margins(view->reloadButton), std::make_tuple(1, 4, 1, 6));
    // The two thumbs are pushed apart by opposite margins: 3 at the top for the up vote, 3 at the
    // bottom for the down vote, where the default is 1.
    EXPECT_EQ(margins(view->upVoteButton), std::make_tuple(3, 4, 1, 6));
    EXPECT_EQ(margins(view->downVoteButton), std::make_tuple(1, 4, 3, 6));
    EXPECT_EQ(margins(view->clearSimButton), std::make_tuple(1, 4, 1, 6));
    EXPECT_EQ(margins(view->displayModeButton), std::make_tuple(1, 4, 1, 6));
    EXPECT_EQ(margins(elementSearch), std::make_tuple(0, 2, 3, 2));
    EXPECT_EQ(view->saveSimulationButton->Appearance.HorizontalAlign, ui::Appearance::AlignLeft);
    EXPECT_EQ(view->loginButton->Appearance.HorizontalAlign, ui::Appearance::AlignLeft);
    // Offset 19 is the first pixel of the right part, so offsets 0 to 18 belong to the left one.
    // The click test below relies on this number.
    EXPECT_EQ(view->saveSimulationButton->splitPosition, 19);
    EXPECT_EQ(view->loginButton->splitPosition, 19);
    EXPECT_EQ(view->scrollBar->Appearance.BorderHover, ui::Colour(200, 200, 200, 255));
    EXPECT_EQ(view->scrollBar->Appearance.BorderActive, ui::Colour(200, 200, 200, 255));

    // The colour picker waits outside the window.
    EXPECT_EQ(view->colourPicker->Position, ui::Point(792, 901));
    EXPECT_EQ(view->colourPicker->Size, ui::Point(16, 16));
    EXPECT_EQ(view->colourPicker->ToolTipText, "Pick Colour");
    // IndexOf gives -1 for a component the window does not hold. The picker joins the window
    // together with the colour selector, so until then its position is set but it is not among the
    // components.
    EXPECT_EQ(IndexOf(view->colourPicker), -1);
    EXPECT_EQ(view->colourPicker->ParentWindow, nullptr);
}

TEST_F(GameViewTest, AViewJustBuiltCarriesTheConstructorsTextsAndDeletesWhatIsOutside)
{
    // A second view is built directly because the fixture's view has already been told about the
    // model and the user, which replaces some constructor texts. The right login tip reads "Edit
    // Profile" here, for instance, but "Edit profile" once a user has logged in.
    auto fresh = std::make_unique<GameView>(nullptr);
    EXPECT_EQ(fresh->loginButton->GetLeftToolTip(), "Sign into simulation server");
    EXPECT_EQ(fresh->loginButton->GetRightToolTip(), "Edit Profile");
    EXPECT_EQ(fresh->saveSimulationButton->GetRightToolTip(),
              "Save the simulation to your hard drive. Login to save online.");
    // The scroll bar and the twelve buttons of the layout table make 13. The colour picker and any
    // menu, tool or option buttons would raise the count.
    EXPECT_EQ(fresh->GetComponentCount(), 13);
    // The scroll bar before any tool strip has placed it.
    EXPECT_EQ(fresh->scrollBar->Position, ui::Point(0, 921));
    EXPECT_EQ(fresh->scrollBar->Size, ui::Point(1600, 2));
    EXPECT_EQ(fresh->scrollBar->GetText(), "");
    EXPECT_EQ(fresh->scrollBar->ToolTipText, "");
    // The colour picker is not in the window; the view deletes it (the leak checker sees).
}

TEST_F(GameViewTest, TheSaveButtonTipsFollowTheUserCtrlAndTheSplit)
{
    SplitButton *save = view->saveSimulationButton;
    struct Case
    {
        bool loggedIn;
        bool ctrl;
        bool split;
        const char *left;
        const char *right;
    };
    // Ctrl picks the offline texts, and the user then decides whether the right tip still asks for
    // a login. Without ctrl a logged-in user gets the online texts, and there the split matters:
    // the last two rows differ only in it, and only their right tip changes.
    const Case cases[] = {
        {false, true, true, "Overwrite the open simulation on your hard drive.",
         "Save the simulation to your hard drive. Login to save online."},
        {true, true, true, "Overwrite the open simulation on your hard drive.",
         "Save the simulation to your hard drive."},
        {true, false, true, "Re-upload the current simulation", "Modify simulation properties"},
        {true, false, false, "Re-upload the current simulation",
         "Upload a new simulation. Hold Ctrl to save offline."},
    };
    for (const Case &c : cases)
    {
        LogIn(c.loggedIn ? 7 : 0, c.loggedIn ? "ann" : "");
        view->ctrlBehaviour = c.ctrl;
        // The split is set after the login, because a change of user makes the view update its
        // bottom row and could overwrite the value this case wants.
        save->SetShowSplit(c.split);
        // The tips are derived from the user, the ctrl flag and the split together, so this call
        // has to come after all three are in place.
        view->SetSaveButtonTooltips();
        EXPECT_EQ(save->GetLeftToolTip(), c.left);
        EXPECT_EQ(save->GetRightToolTip(), c.right);
    }
    view->ctrlBehaviour = false;
}

TEST_F(GameViewTest, CtrlGivesTheSaveAndSearchButtonsTheOfflineLook)
{
    SaveFile file("Saves/pond.kvs");
    OpenFile(&file);
    // Two separate flags are cleared. The view's own flag is the state to return to when ctrl is
    // released, and the button's flag is what applies now. With both false, the test can see ctrl
    // enable the button and its release disable it again.
    view->saveSimulationButtonEnabled = false;
    view->saveSimulationButton->Enabled = false;
    // The ctrl flag and the look are changed as a pair, here and on release below, because the
    // tips and the split depend on the flag while the colours come from the call.
    view->ctrlBehaviour = true;
    view->SetCtrlButtonLook(true);
    // The cast gives both list elements the type ui::Button *. Without it the braced list would
    // mix two pointer types and the loop would not compile.
    for (ui::Button *button : {static_cast<ui::Button *>(view->saveSimulationButton), view->searchButton})
    {
        EXPECT_EQ(button->Appearance.BackgroundNormal, ui::Colour(255, 255, 255, 255));
        EXPECT_EQ(button->Appearance.BackgroundHover, ui::Colour(255, 255, 255, 255));
        EXPECT_EQ(button->Appearance.TextNormal, ui::Colour(0, 0, 0, 255));
        EXPECT_EQ(button->Appearance.TextHover, ui::Colour(0, 0, 0, 255));
    }
    EXPECT_TRUE(view->saveSimulationButton->Enabled);
    // A local file is open, and its split shows only while ctrl is held, so this turns false again
    // further down.
    EXPECT_TRUE(view->saveSimulationButton->GetShowSplit());
    EXPECT_EQ(view->searchButton->ToolTipText, "Open a simulation from your hard drive.");

    view->ctrlBehaviour = false;
    view->SetCtrlButtonLook(false);
    for (ui::Button *button : {static_cast<ui::Button *>(view->saveSimulationButton), view->searchButton})
    {
        EXPECT_EQ(button->Appearance.BackgroundNormal, ui::Colour(0, 0, 0, 255));
        EXPECT_EQ(button->Appearance.BackgroundHover, ui::Colour(20, 20, 20, 255));
        EXPECT_EQ(button->Appearance.TextNormal, ui::Colour(255, 255, 255, 255));
    }
    // The button falls back to the stored false rather than to a fixed value. A view whose flag
    // was true would keep its save button enabled here.
    EXPECT_FALSE(view->saveSimulationButton->Enabled);
    EXPECT_FALSE(view->saveSimulationButton->GetShowSplit());
    EXPECT_EQ(view->searchButton->ToolTipText, "Find & open a simulation. Hold Ctrl to load offline saves.");
}

TEST_F(GameViewTest, APressOnTheSaveButtonsLeftPartRunsTheLeftSideWithTheSplitHidden)
{
    SplitButton *save = view->saveSimulationButton;
    EXPECT_FALSE(save->GetShowSplit()); // no save open
    EXPECT_TRUE(save->Enabled);         // enabled by the first user notification
    std::vector<std::string> sides;
    // The button starts at x 37, so the four clicks land at offsets 10, 18, 19 and 100. The middle
    // two lie on either side of the split position 19: offset 18 is the last left pixel and offset
    // 19 the first right one. The hidden split does not change which callback runs.
    save->SetSplitActionCallback(new SideLog(sides));
    Click(37 + 10, 930);
    Click(37 + 18, 930);
    Click(37 + 19, 930);
    Click(37 + 100, 930);
    EXPECT_THAT(sides, ElementsAre("left", "left", "right", "right"));
    // The whole button shows the right part's tip while the split is hidden.
    EXPECT_EQ(save->ToolTipAt(10), save->GetRightToolTip());
    save->SetShowSplit(true);
    // The same offset 10 now answers with the other tip. Showing the split changes the tip but not
    // the side a click takes.
    EXPECT_EQ(save->ToolTipAt(10), save->GetLeftToolTip());
}

namespace
{
// The strip's n buttons as the tool list builds them: 30 wide at x = -31·i.
void FillStrip(GameView *view, int n)
{
    for (ToolButton *button : view->toolButtons)
    {
        // The button must leave the window before it is deleted, or the window would keep a
        // pointer to freed memory. The view's own list is emptied after the loop for the same
        // reason.
        view->RemoveComponent(button);
        delete button;
    }
    view->toolButtons.clear();
    for (int i = 0; i < n; i++)
    {
        auto *button = new ToolButton(ui::Point(-31 * i, 901), ui::Point(30, 18), "", "T" + std::to_string(i));
        view->AddComponent(button);
        view->toolButtons.push_back(button);
    }
}
} // namespace

TEST_F(GameViewTest, TheToolStripScrollsOnlyWhenWiderThanItsRoom)
{
    struct Case
    {
        int buttons;
        int mouseX;
        int firstX;
        int barX;
        int barWidth;
    };
    // The scrolled rows agree with firstX = 1561 + 29 / (1597 / (1598 - x)), calculated in real
    // numbers and truncated. For x 800 that is 1561 + 14.49, so 1575. For x 1599 the divisor turns
    // negative and the result, just under 1561, becomes 1560.
    const Case cases[] = {
        // 51 buttons span 1581 pixels: no scrolling wherever the pointer is.
        {51, 0, 1561, 1, 1585},
        {51, 1200, 1561, 1, 1585},
        // 52 span 1612: the offset and the bar follow the pointer.
        {52, 0, 1590, 0, 1554},
        {52, 800, 1575, 23, 1554},
        {52, 1598, 1561, 45, 1554},
        // Right of x 1598 the formula runs a pixel past its rest; the pointer counts to 1600.
        {52, 1599, 1560, 45, 1554},
        {52, 1700, 1560, 46, 1554},
        // Few buttons: the bar stops at the area's width.
        {1, 0, 1561, 1, 1599},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.buttons) + " buttons, x " + std::to_string(c.mouseX));
        // Refilling puts the buttons back at x = -31·i, so no case starts from positions that an
        // earlier case has scrolled.
        FillStrip(view, c.buttons);
        SetMouse(ui::Point(c.mouseX, 500));
        view->UpdateToolButtonScroll();
        EXPECT_EQ(view->toolButtons[0]->Position.X, c.firstX);
        for (int i = 0; i < c.buttons; i++)
        {
            const int x = view->toolButtons[i]->Position.X;
            EXPECT_EQ(x, c.firstX - 31 * i);
            // Visibility is decided by the button's last column, x + 29, which must lie in 0 to
            // 1597. With 52 buttons at rest, button 51 stands at 1561 - 1581 = -20 and ends at 9,
            // so it is cut off at the left but still visible.
            EXPECT_EQ(view->toolButtons[i]->Visible, x + 29 >= 0 && x + 29 < 1598) << i;
        }
        EXPECT_EQ(view->scrollBar->Position.X, c.barX);
        EXPECT_EQ(view->scrollBar->Size.X, c.barWidth);
    }
    // Scrolled fully right, the first button lies beyond the strip's room and is hidden.
    FillStrip(view, 52);
    SetMouse(ui::Point(0, 500));
    view->UpdateToolButtonScroll();
    // Button 0 stands at 1590 and would end at 1619, past the limit of 1598. Button 51 stands at
    // 1590 - 1581 = 9 and is fully inside.
    EXPECT_FALSE(view->toolButtons[0]->Visible);
    EXPECT_TRUE(view->toolButtons[51]->Visible);
}

TEST_F(GameViewTest, HoverFollowsButtonsThatSlideUnderAStillPointer)
{
    FillStrip(view, 60);
    // Returns the indices of all buttons that believe the pointer is inside them. Comparing the
    // whole list also catches a button that keeps a stale hover flag.
    auto hovered = [this] {
        std::vector<int> inside;
        for (int i = 0; i < int(view->toolButtons.size()); i++)
            if (view->toolButtons[i]->MouseInside)
                inside.push_back(i);
        return inside;
    };
    // At x 1000 the offset is 1561 + 277 / (1597 / 598) = 1664: button 21 spans 1013..1042,
    // button 22 982..1011.
    SetMouse(ui::Point(1000, 910));
    view->UpdateToolButtonScroll();
    EXPECT_THAT(hovered(), ElementsAre(22));
    // At x 400 the offset is 1561 + 277 / (1597 / 1198) = 1768: button 44 spans 404..433,
    // button 45 373..402.
    SetMouse(ui::Point(400, 910));
    view->UpdateToolButtonScroll();
    // Only 45 is left, so the update also cleared button 22, which had slid away from the pointer.
    EXPECT_THAT(hovered(), ElementsAre(45));
    // Off the strip's rows nothing is touched.
    SetMouse(ui::Point(1000, 901));
    view->UpdateToolButtonScroll();
    // Row 901 already counts as off the strip. At x 1000 the buttons move so that 22 would lie
    // under the pointer again, but the hover flags keep their last answer.
    EXPECT_THAT(hovered(), ElementsAre(45));
}

TEST_F(GameViewTest, MenuButtonsOpenOnHoverAndTheDecorationMenuOnAClick)
{
    ASSERT_FALSE(view->menuButtons.empty());
    // The first built is the last visible menu, the decoration menu, at the bottom.
    ui::Button *decoration = view->menuButtons[0];
    ui::Button *powders = nullptr;
    ui::Button *liquids = nullptr;
    for (ui::Button *button : view->menuButtons)
    {
        // The cast relies on the menu buttons carrying a MenuAction. The menu is looked up by its
        // number because a button's place in the list depends on which menus are visible.
        const int menu = static_cast<GameView::MenuAction *>(button->Action)->menuID;
        if (menu == SC_POWDERS)
            powders = button;
        if (menu == SC_LIQUID)
            liquids = button;
    }
    ASSERT_NE(powders, nullptr);
    ASSERT_NE(liquids, nullptr);
    EXPECT_TRUE(powders->GetToggleState());

    // A hovered menu takes effect with the view's handling of a pointer move.
    MoveTo(liquids->Position.X + 7, liquids->Position.Y + 7);
    // The first move brings the pointer onto the button. This second one, a pixel further, gives
    // the view a move to handle while the menu is already hovered. Afterwards -1 shows that no
    // choice is left waiting.
    MoveTo(liquids->Position.X + 8, liquids->Position.Y + 7);
    EXPECT_EQ(model->GetActiveMenu(), SC_LIQUID);
    EXPECT_EQ(view->delayedActiveMenu, -1);
    // A press under way keeps the hover from choosing.
    MoveTo(1000, 450);
    SetMouseDown(true);
    MoveTo(powders->Position.X + 7, powders->Position.Y + 7);
    EXPECT_EQ(view->delayedActiveMenu, -1);
    SetMouseDown(false);
    // The pointer entered this button while the mouse was down, so moving on within it after the
    // release does not choose it either. It would have to leave and enter again.
    MoveTo(powders->Position.X + 8, powders->Position.Y + 7);
    EXPECT_EQ(model->GetActiveMenu(), SC_LIQUID);
    // The decoration menu needs a click.
    MoveTo(decoration->Position.X + 7, decoration->Position.Y + 7);
    MoveTo(decoration->Position.X + 8, decoration->Position.Y + 7);
    EXPECT_EQ(model->GetActiveMenu(), SC_LIQUID);
    engine.Tick(); // the rebuilt tool strip takes events from the next frame on
    Click(decoration->Position.X + 7, decoration->Position.Y + 7);
    EXPECT_EQ(model->GetActiveMenu(), SC_DECO);
    EXPECT_TRUE(model->GetColourSelectorVisibility());
    EXPECT_TRUE(view->menuButtons[0]->GetToggleState());
    // Opening the decoration menu does not overwrite the remembered menu, which stays the last
    // ordinary one.
    EXPECT_EQ(view->lastMenu, SC_LIQUID);
}

TEST_F(GameViewTest, ThePauseButtonPausesAndFollowsThePause)
{
    Click(1601 + 7, 924 + 7);
    EXPECT_TRUE(model->GetPaused());
    EXPECT_TRUE(view->pauseButton->GetToggleState());
    // This change comes from the controller and not from a click, which shows that the toggle
    // state follows the model rather than counting presses.
    controller->SetPaused(false);
    EXPECT_FALSE(view->pauseButton->GetToggleState());
}

TEST_F(GameViewTest, ToolButtonsSelectSlotsAndCtrlShiftClicksEditTheFavourites)
{
    // The button is looked up afresh for each click, because several of these clicks rebuild the
    // strip and invalidate older pointers. A failed ASSERT leaves only this lambda, so the test
    // goes on with its next line.
    auto clickTool = [this](const std::string &identifier, int button) {
        ToolButton *tool = ToolButtonOf(identifier);
        ASSERT_NE(tool, nullptr) << identifier;
        ASSERT_TRUE(tool->Visible) << identifier;
        Click(tool->Position.X + 15, tool->Position.Y + 9, button);
    };
    clickTool("DEFAULT_PT_STNE", 3);
    EXPECT_EQ(model->GetActiveTool(1)->GetIdentifier(), "DEFAULT_PT_STNE");
    // The selection state is the number of the slot that holds the tool. Mouse button 3 fills slot
    // 1 and mouse button 1 fills slot 0.
    EXPECT_EQ(ToolButtonOf("DEFAULT_PT_STNE")->GetSelectionState(), 1);
    clickTool("DEFAULT_PT_STNE", 1);
    EXPECT_EQ(model->GetActiveTool(0)->GetIdentifier(), "DEFAULT_PT_STNE");

    // Ctrl+alt puts an element into the replace slot.
    view->ctrlBehaviour = view->altBehaviour = true;
    clickTool("DEFAULT_PT_SAND", 1);
    EXPECT_EQ(model->GetActiveTool(3)->GetIdentifier(), "DEFAULT_PT_SAND");
    EXPECT_EQ(model->GetActiveTool(0)->GetIdentifier(), "DEFAULT_PT_STNE");
    view->altBehaviour = false;

    // Ctrl+shift: left adds a favourite, right removes it, middle opens the favourites;
    // each rebuilds every menu and tool button, the clicked one included.
    view->shiftBehaviour = true;
    // Kept only to compare addresses after the rebuild. The click replaces the button, so this
    // pointer must not be dereferenced from then on.
    ToolButton *before = ToolButtonOf("DEFAULT_PT_SAND");
    clickTool("DEFAULT_PT_SAND", 1);
    EXPECT_TRUE(Favorite::Ref().IsFavorite("DEFAULT_PT_SAND"));
    EXPECT_EQ(model->GetActiveTool(0)->GetIdentifier(), "DEFAULT_PT_STNE");
    EXPECT_NE(ToolButtonOf("DEFAULT_PT_SAND"), before);
    clickTool("DEFAULT_PT_SAND", 3);
    EXPECT_FALSE(Favorite::Ref().IsFavorite("DEFAULT_PT_SAND"));
    // Slot 1 still holds the tool from the first right click, so the ctrl+shift click edited the
    // favourites without also selecting anything.
    EXPECT_EQ(model->GetActiveTool(1)->GetIdentifier(), "DEFAULT_PT_STNE");
    clickTool("DEFAULT_PT_SAND", 2);
    EXPECT_EQ(model->GetActiveMenu(), SC_FAVORITES);
    EXPECT_FALSE(Favorite::Ref().IsFavorite("DEFAULT_PT_SAND"));
    view->shiftBehaviour = view->ctrlBehaviour = false;
}

TEST_F(GameViewTest, QuickOptionButtonsPerformTheirOptionAndShowItsState)
{
    // One button per option, down the right column from y 1.
    const std::vector<QuickOption *> options = model->GetQuickOptions();
    // This has to be an ASSERT, since the loop indexes both lists with the same i and a shorter
    // button list would be read past its end.
    ASSERT_EQ(view->quickOptionButtons.size(), options.size());
    for (int i = 0; i < int(options.size()); i++)
    {
        ui::Button *button = view->quickOptionButtons[i];
        EXPECT_EQ(button->Position, ui::Point(1601, 1 + 16 * i));
        EXPECT_EQ(button->Size, ui::Point(15, 15));
        EXPECT_EQ(button->GetText(), options[i]->GetIcon());
        EXPECT_EQ(button->ToolTipText, options[i]->GetDescription());
        EXPECT_TRUE(button->GetTogglable());
        EXPECT_EQ(button->GetToggleState(), options[i]->GetToggle()) << i;
    }

    bool flag = false;
    bool other = true;
    // One flag starts false and the other true, so a button that ignored its option's state could
    // not match both. The second option has a type other than Toggle.
    ReplaceQuickOptions({new FlagOption(flag, QuickOption::Toggle), new FlagOption(other, QuickOption::Type(1))});
    // Buttons that were just rebuilt take events from the next frame on, so the clicks below need
    // this tick.
    engine.Tick();
    ASSERT_EQ(view->quickOptionButtons.size(), 2u);
    ui::Button *flagButton = view->quickOptionButtons[0];
    ui::Button *otherButton = view->quickOptionButtons[1];
    EXPECT_EQ(flagButton->Position, ui::Point(1601, 1));
    EXPECT_EQ(otherButton->Position, ui::Point(1601, 17));
    EXPECT_EQ(flagButton->GetText(), "F");
    EXPECT_EQ(flagButton->ToolTipText, "A flag");
    EXPECT_FALSE(flagButton->GetToggleState());

    Click(1601 + 7, 1 + 7);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(flagButton->GetToggleState());
    Click(1601 + 7, 1 + 7);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(flagButton->GetToggleState());
    // The listener of an option of another type leaves its button as built.
    Click(1601 + 7, 17 + 7);
    // The value went from true to false, so the click did reach Perform. Only the way the button
    // is refreshed depends on the option's type.
    EXPECT_FALSE(other);
    EXPECT_TRUE(otherButton->GetTogglable());
}
