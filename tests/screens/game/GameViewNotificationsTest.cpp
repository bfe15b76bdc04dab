// What the game window shows of the game model: the menu column, the tool strip with the
// decoration icons, the colour selector and presets, the bottom row for the open save
// and the user, notifications, the log and the copied state; and two pictures of the
// window for a person to look at.
#include <gtest/gtest.h>

#include "graphics/ImageBuffer.h"
#include "graphics/PictureFiles.h"
#include "graphics/Renderer.h"
#include "screens/game/DecorationTool.h"
#include "screens/game/GameViewActions.h"
#include "screens/game/GameViewFixture.h"
#include "screens/game/Menu.h"
#include "screens/game/Notification.h"
#include "screens/game/Tool.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/ToolkitColours.h"

using ::testing::ElementsAre;

namespace
{
// The background of a disabled vote button when the user has cast no vote to show.
const ui::Colour Black(0, 0, 0, 255);
// The border of the disabled vote buttons when nobody is logged in.
const ui::Colour Grey(100, 100, 100, 255);

// Counts how often its action runs, so a test can tell a click on the message from one on its
// close button. The counter is held by reference and must outlive the notification.
class CountedNotification : public Notification
{
public:
    CountedNotification(std::string message, int &actions) : Notification(std::move(message)), actions(actions) {}
    void Action() override { actions++; }

private:
    int &actions;
};

// Reads one pixel of a button's icon, stored row after row. Nothing is checked here: the button
// needs a texture, and x and y must lie inside it, which for these icons means below 26 and 14.
Pixel IconPixel(const ToolButton *button, int x, int y)
{
    const ImageBuffer *icon = button->Appearance.GetTexture();
    return icon->Buffer[y * icon->Width + x];
}
} // namespace

TEST_F(GameViewTest, MenuButtonsStandFromY892UpwardsWithTheFavouritesHint)
{
    const std::vector<Menu *> menus = model->GetMenuList();
    std::vector<int> visible;
    // The walk goes from the last menu to the first because the column is built from the bottom
    // up, so entry k of this list belongs to menu button k. The index is a signed int, as an
    // unsigned one could not drop below 0 to end the loop.
    for (int i = int(menus.size()) - 1; i >= 0; i--)
        if (menus[i]->GetVisible())
            visible.push_back(i);
    ASSERT_EQ(view->menuButtons.size(), visible.size());
    for (size_t k = 0; k < visible.size(); k++)
    {
        ui::Button *button = view->menuButtons[k];
        const Menu *menu = menus[visible[k]];
        SCOPED_TRACE(menu->GetDescription());
        EXPECT_EQ(static_cast<GameView::MenuAction *>(button->Action)->menuID, visible[k]);
        EXPECT_EQ(static_cast<GameView::MenuAction *>(button->Action)->needsClick, visible[k] == SC_DECO);
        // The buttons are 15 high on a 16 pixel step: k = 0 stands at y 892, k = 1 at 876, with
        // one free row between them.
        EXPECT_EQ(button->Position, ui::Point(1601, 892 - 16 * int(k)));
        EXPECT_EQ(button->Size, ui::Point(15, 15));
        EXPECT_EQ(button->GetText(), std::string(1, menu->GetIcon()));
        EXPECT_TRUE(button->GetTogglable());
        EXPECT_EQ(button->Appearance.MarginTop, 0);
        EXPECT_EQ(button->Appearance.MarginRight, 2);
        EXPECT_EQ(button->Appearance.MarginBottom, 3);
        EXPECT_EQ(button->Appearance.MarginLeft, 2);
        // The fixture starts without favourites, so the favourites menu explains how to add one.
        // The other menus show their plain description.
        const std::string hint = visible[k] == SC_FAVORITES ? " (Use ctrl+shift+click to favorite an element)" : "";
        EXPECT_EQ(button->ToolTipText, menu->GetDescription() + hint);
        EXPECT_EQ(button->GetToggleState(), visible[k] == SC_POWDERS);
    }

    // With a favourite the hint goes.
    Favorite::Ref().AddFavorite("DEFAULT_PT_DUST");
    controller->RebuildFavoritesMenu();
    // The hint is searched for in all the buttons, so it may not turn up under another menu
    // either.
    for (ui::Button *button : view->menuButtons)
        EXPECT_EQ(button->ToolTipText.find("ctrl+shift"), std::string::npos) << button->ToolTipText;
}

TEST_F(GameViewTest, TheStripShowsTheActiveMenusToolsFromTheRightEnd)
{
    const std::vector<Tool *> tools = model->GetToolList();
    ASSERT_EQ(view->toolButtons.size(), tools.size());
    // Up to 51 buttons fit without scrolling, so below that the positions do not depend on where
    // the pointer is and 1561 holds as the first x.
    ASSERT_LT(tools.size(), 51u);
    for (size_t i = 0; i < tools.size(); i++)
    {
        const ToolButton *button = view->toolButtons[i];
        const Tool *tool = tools[i];
        SCOPED_TRACE(tool->GetIdentifier());
        EXPECT_EQ(button->Position, ui::Point(1561 - 31 * int(i), 901));
        EXPECT_EQ(button->Size, ui::Point(30, 18));
        EXPECT_EQ(button->toolIdentifier, tool->GetIdentifier());
        EXPECT_EQ(button->ToolTipText, tool->GetDescription());
        EXPECT_EQ(button->Appearance.BackgroundNormal,
                  ui::Colour(tool->colourRed, tool->colourGreen, tool->colourBlue, 255));
        // A tool with a texture shows the picture alone. The name is the fallback for a tool
        // without one.
        EXPECT_EQ(button->GetText(), button->Appearance.GetTexture() ? "" : tool->GetName());
        // Dust is the tool in slot 0 at the start, and -1 marks a button whose tool is in no slot.
        EXPECT_EQ(button->GetSelectionState(), tool->GetIdentifier() == "DEFAULT_PT_DUST" ? 0 : -1);
        // The strip's buttons follow one another in the window's component list, in the same order
        // as the tools.
        EXPECT_EQ(IndexOf(button), IndexOf(view->toolButtons[0]) + int(i));
    }
    EXPECT_EQ(view->lastMenu, SC_POWDERS);
    EXPECT_EQ(view->scrollBar->Position.X, 1);
}

TEST_F(GameViewTest, TheDecorationMenuBuildsItsIconsFromTheSelectorColour)
{
    controller->SetActiveMenu(SC_DECO);
    // The decoration menu is active now, but the remembered menu stays the one that was open
    // before it.
    EXPECT_EQ(view->lastMenu, SC_POWDERS);
    // The stored colour's default is (200, 100, 50, 255).
    ASSERT_EQ(model->GetColourSelectorColour(), ui::Colour(200, 100, 50, 255));

    const ToolButton *smudge = ToolButtonOf("DEFAULT_DECOR_SMDG");
    ASSERT_NE(smudge, nullptr);
    ASSERT_NE(smudge->Appearance.GetTexture(), nullptr);
    EXPECT_EQ(smudge->GetText(), "");
    struct Column
    {
        int x;
        Pixel pixel;
    };
    // Columns 0 and 25 are the icon's edges, and rows 0, 7 and 13 its top, middle and bottom. The
    // same value is expected in all three rows, so the picture changes from left to right only.
    for (const Column &column : {Column{0, 0xFEFE}, Column{10, 0xCD2F}, Column{25, 0x817A}})
        for (int y : {0, 7, 13})
            EXPECT_EQ(IconPixel(smudge, column.x, y), column.pixel) << column.x << "," << y;

    // Clear: the colour at full alpha, crossed in the shifted colour on rows 3 to 10.
    const ToolButton *clear = ToolButtonOf("DEFAULT_DECOR_CLR");
    ASSERT_NE(clear, nullptr);
    // The numbers agree with channel · alpha / 256, rounded down: 200 · 255 / 256 gives 199, 100
    // gives 99 and 50 gives 49. Full alpha therefore still costs one step.
    const Pixel base = PixRGB(199, 99, 49);
    // Here each channel of the base is moved on by 127 and wraps at 256: 199 + 127 = 326 becomes
    // 70, 99 becomes 226 and 49 becomes 176. This keeps the cross visible on any base colour.
    const Pixel cross = PixRGB(70, 226, 176);
    EXPECT_EQ(IconPixel(clear, 0, 0), base);
    EXPECT_EQ(IconPixel(clear, 13, 2), base);
    // Two strokes, each two pixels wide, run in opposite directions. Row 3 has x 9, 10 and 16, 17;
    // row 6 has 12, 13 and 13, 14, where they meet; row 10 has 16, 17 and 9, 10. The single points
    // checked around this loop lie just above, beside and below the cross.
    for (int r = 3; r <= 10; r++)
        for (int x : {r + 6, r + 7, 19 - r, 20 - r})
            EXPECT_EQ(IconPixel(clear, x, r), cross) << x << "," << r;
    EXPECT_EQ(IconPixel(clear, 5, 5), base);
    EXPECT_EQ(IconPixel(clear, 13, 11), base);

    // The blend modes: grey with their sign in the colour.
    const ToolButton *add = ToolButtonOf("DEFAULT_DECOR_ADD");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(IconPixel(add, 0, 0), PixRGB(49, 49, 49));
    // Any pixel that differs from the grey background is enough, so the test does not fix the
    // shape of the sign.
    bool signShown = false;
    for (int y = 0; y < 14; y++)
        for (int x = 0; x < 26; x++)
            signShown |= IconPixel(add, x, y) != PixRGB(49, 49, 49);
    EXPECT_TRUE(signShown);

    // A new colour rebuilds the strip; an alpha below 255 darkens the plain icons.
    model->SetColourSelectorColour(ui::Colour(0, 0, 255, 128));
    // The button is looked up again because the new colour replaced the whole strip. The pointers
    // taken above, such as smudge and clear, are stale from here on.
    const ToolButton *set = ToolButtonOf("DEFAULT_DECOR_SET");
    ASSERT_NE(set, nullptr);
    // Alpha is applied as for the base colour above: 255 · 128 / 256 rounds down to 127. The
    // colour picker, in contrast, keeps the colour with its alpha unchanged.
    EXPECT_EQ(IconPixel(set, 12, 6), PixRGB(0, 0, 127));
    EXPECT_EQ(view->colourPicker->Appearance.BackgroundNormal, ui::Colour(0, 0, 255, 128));
    EXPECT_EQ(view->colourPicker->Appearance.BackgroundHover, ui::Colour(0, 0, 255, 128));
}

TEST_F(GameViewTest, AnElementFiledIntoTheDecorationMenuKeepsItsOwnLook)
{
    Simulation *sim = model->GetSimulation();
    sim->elements[PT_SAND].MenuSection = SC_DECO;
    // The menus are rebuilt by hand because changing the element's section does not move its tool
    // from one menu to another. The decoration menu is opened after that so the strip is built
    // from the new list.
    model->BuildMenus();
    controller->SetActiveMenu(SC_DECO);
    const ToolButton *sand = ToolButtonOf("DEFAULT_PT_SAND");
    ASSERT_NE(sand, nullptr);
    Tool *tool = static_cast<GameView::ToolAction *>(sand->Action)->tool;
    // The test asks the tool itself instead of assuming that sand has a picture, and compares only
    // whether one exists. The returned buffer belongs to the caller and is deleted below. Its 26
    // by 14 pixels leave a 2 pixel edge inside a 30 by 18 button.
    ImageBuffer *own = tool->GetTexture(26, 14);
    EXPECT_EQ(sand->Appearance.GetTexture() != nullptr, own != nullptr);
    EXPECT_EQ(sand->GetText(), own ? "" : "SAND");
    delete own;
    // The real decoration tools keep their generated icons, so the special look depends on the
    // tool and not on the open menu.
    EXPECT_NE(ToolButtonOf("DEFAULT_DECOR_SET")->Appearance.GetTexture(), nullptr);
}

TEST_F(GameViewTest, ActiveToolsMarkTheirButtonsAndSetTheToolFlags)
{
    Tool *stone = model->GetToolFromIdentifier("DEFAULT_PT_STNE");
    // Filling slot 1 leaves dust in slot 0, so two buttons are marked at once, each with its own
    // slot number.
    controller->SetActiveTool(1, stone);
    EXPECT_EQ(ToolButtonOf("DEFAULT_PT_DUST")->GetSelectionState(), 0);
    EXPECT_EQ(ToolButtonOf("DEFAULT_PT_STNE")->GetSelectionState(), 1);
    EXPECT_EQ(ToolButtonOf("DEFAULT_PT_SAND")->GetSelectionState(), -1);
    EXPECT_FALSE(view->decoToolActive);
    EXPECT_FALSE(view->windToolActive);

    // Find mode follows the slot-0 element while it is on.
    Renderer *renderer = model->GetRenderer();
    // Find mode counts as on while this is not 0, so it is switched on here by hand before the
    // slot-0 tool changes.
    renderer->highlightElement = PT_DUST;
    controller->SetActiveTool(0, stone);
    EXPECT_EQ(renderer->highlightElement, PT_STNE);

    controller->SetActiveMenu(SC_TOOL);
    controller->SetActiveTool(0, model->GetToolFromIdentifier("DEFAULT_UI_WIND"));
    EXPECT_TRUE(view->windToolActive);
    // The wind tool is not an element, so there is nothing to highlight and the value drops to 0.
    EXPECT_EQ(renderer->highlightElement, 0);
    EXPECT_EQ(ToolButtonOf("DEFAULT_UI_WIND")->GetSelectionState(), 0);

    // An empty slot marks nothing; the wind flag only follows a slot-0 tool in the strip.
    controller->SetActiveTool(0, nullptr);
    EXPECT_EQ(ToolButtonOf("DEFAULT_UI_WIND")->GetSelectionState(), -1);
    EXPECT_TRUE(view->windToolActive);
    // A slot-0 tool of the same menu that is not the wind tool clears the flag, which the empty
    // slot before it could not do.
    controller->SetActiveTool(0, model->GetToolFromIdentifier("DEFAULT_UI_SIGN"));
    EXPECT_FALSE(view->windToolActive);

    controller->SetActiveMenu(SC_DECO);
    // Opening the menu is enough to set the flag. The decoration tools have their own slots,
    // already filled with the set tool in 0 and the clear tool in 1, so no tool has to be chosen
    // first.
    EXPECT_TRUE(view->decoToolActive);
    EXPECT_EQ(ToolButtonOf("DEFAULT_DECOR_SET")->GetSelectionState(), 0);
    EXPECT_EQ(ToolButtonOf("DEFAULT_DECOR_CLR")->GetSelectionState(), 1);
}

TEST_F(GameViewTest, ColourPresetsLeaveAndComeBackInOrderWithTheSelector)
{
    ASSERT_EQ(view->colourPresets.size(), model->GetColourPresets().size());
    // The preset buttons exist from the start but stay outside the window while the selector is
    // hidden.
    for (ToolButton *preset : view->colourPresets)
        EXPECT_EQ(IndexOf(preset), -1);

    controller->SetActiveMenu(SC_DECO);
    // A copy of the pointers, so that the later comparisons can tell buttons that were hidden and
    // shown again from ones that were deleted and rebuilt.
    const std::vector<ToolButton *> presets = view->colourPresets;
    const std::vector<ui::Colour> colours = model->GetColourPresets();
    const int first = IndexOf(presets[0]);
    ASSERT_NE(first, -1);
    for (int i = 0; i < int(presets.size()); i++)
    {
        EXPECT_EQ(IndexOf(presets[i]), first + i);
        EXPECT_EQ(presets[i]->Position, ui::Point(5 + 31 * i, 901));
        EXPECT_EQ(presets[i]->Size, ui::Point(30, 18));
        EXPECT_EQ(presets[i]->ToolTipText, "Decoration Presets.");
        EXPECT_EQ(presets[i]->Appearance.BackgroundNormal, colours[i]);
        EXPECT_EQ(presets[i]->GetSelectionState(), -1);
    }
    // The picker follows directly after the last preset, so the presets and the picker form one
    // unbroken run of components.
    EXPECT_EQ(IndexOf(view->colourPicker), first + int(presets.size()));

    controller->SetActiveMenu(SC_POWDERS);
    for (ToolButton *preset : presets)
    {
        EXPECT_EQ(IndexOf(preset), -1);
        // Leaving the window clears the parent but does not delete the button, which is why these
        // pointers may still be read here.
        EXPECT_EQ(preset->ParentWindow, nullptr);
    }
    EXPECT_EQ(IndexOf(view->colourPicker), -1);
    EXPECT_EQ(view->colourPresets, presets);

    controller->SetActiveMenu(SC_DECO);
    EXPECT_EQ(view->colourPresets, presets);
    // The starting index is read again, because the tool strip was rebuilt in between and the run
    // may begin elsewhere. Only the order within it has to be the same.
    const int again = IndexOf(presets[0]);
    for (int i = 0; i < int(presets.size()); i++)
        EXPECT_EQ(IndexOf(presets[i]), again + i);
    // Left hidden: the view deletes them itself (the leak checker sees it).
    controller->SetActiveMenu(SC_POWDERS);
}

TEST_F(GameViewTest, ChoosingAPresetTakesItsColourAndRebuildsThePresets)
{
    controller->SetActiveMenu(SC_DECO);
    // The presets have just entered the window, and components added this way take events from the
    // next frame on.
    engine.Tick();
    const ui::Colour third = model->GetColourPresets()[2];
    ToolButton *button = view->colourPresets[2];
    Click(button->Position.X + 15, button->Position.Y + 9);
    EXPECT_EQ(model->GetActiveColourPreset(), 2);
    EXPECT_EQ(model->GetColourSelectorColour(), third);
    // The preset is fetched from the list again because the click rebuilt the buttons, so the
    // pointer used for clicking is no longer valid. State 0 marks the chosen preset and -1 the
    // others.
    EXPECT_EQ(view->colourPresets[2]->GetSelectionState(), 0);
    EXPECT_EQ(view->colourPresets[1]->GetSelectionState(), -1);
    EXPECT_EQ(view->colourPresets[2]->Appearance.BackgroundNormal, third);
}

TEST_F(GameViewTest, TheBottomRowFollowsTheOpenSaveAndTheUser)
{
    LogIn(7, "ann");
    // Gathers the enabled flags and disabled backgrounds of both vote buttons, since the
    // background is what shows a vote that has been cast.
    auto votes = [this] {
        return std::make_tuple(view->upVoteButton->Enabled, view->downVoteButton->Enabled,
                               view->upVoteButton->Appearance.BackgroundDisabled,
                               view->downVoteButton->Appearance.BackgroundDisabled);
    };

    // Without an id nothing can be voted or tagged.
    SaveInfo unsaved(0, 0, 0, 0, 0, 0, "ann", "Mine", "", false, {"alpha"});
    OpenSave(&unsaved);
    EXPECT_EQ(votes(), std::make_tuple(false, false, Black, Black));
    EXPECT_FALSE(view->tagSimulationButton->Enabled);
    // The save does carry the tag "alpha", but with id 0 the button stays disabled and shows the
    // placeholder.
    EXPECT_EQ(view->tagSimulationButton->GetText(), "[no tags set]");
    EXPECT_EQ(view->saveSimulationButton->GetText(), "Mine");
    EXPECT_TRUE(view->saveSimulationButton->GetShowSplit()); // the user's own save
    EXPECT_TRUE(view->reloadButton->Enabled);
    // The kinds seen in this test are 0 for nothing open, 1 for a save and 2 for a local file.
    EXPECT_EQ(view->saveKind, 1);
    EXPECT_LE(IntroText(), 50);
    EXPECT_EQ(view->saveSimulationButton->GetRightToolTip(), "Modify simulation properties");

    struct Case
    {
        int vote;
        bool enabled;
        ui::Colour up;
        ui::Colour down;
    };
    // A save with no vote yet leaves both buttons enabled. Once a vote exists both are disabled,
    // and only the button that was used gets its colour: the first channel pair 0, 108 for up,
    // 108, 0 for down.
    const Case cases[] = {
        {0, true, Black, Black},
        {1, false, ui::Colour(0, 108, 10, 255), Black},
        {-1, false, Black, ui::Colour(108, 0, 10, 255)},
    };
    for (const Case &c : cases)
    {
        SaveInfo save(42, 0, 0, 3, 1, c.vote, "bob", "Theirs", "", true, {"zeta", "alpha"});
        OpenSave(&save);
        EXPECT_EQ(votes(), std::make_tuple(c.enabled, c.enabled, c.up, c.down)) << c.vote;
        EXPECT_EQ(view->upVoteButton->Appearance.BorderDisabled, view->upVoteButton->Appearance.BorderNormal);
        EXPECT_TRUE(view->tagSimulationButton->Enabled);
        // The tags are given as zeta, alpha and come out in alphabetical order, separated by a
        // space.
        EXPECT_EQ(view->tagSimulationButton->GetText(), "alpha zeta");
        // The save belongs to bob while ann is logged in, so the split that her own save showed
        // above is hidden.
        EXPECT_FALSE(view->saveSimulationButton->GetShowSplit());
    }

    // Logged out, even a voted save shows black with grey borders.
    SaveInfo voted(42, 0, 0, 3, 1, 1, "bob", "Theirs", "", true, {});
    // With a user logged in, this vote of 1 would colour the up button, as in the table. Logging
    // out has to override it even though the save itself still records the vote.
    HoldSave(&voted);
    LogIn(0, "");
    EXPECT_EQ(votes(), std::make_tuple(false, false, Black, Black));
    EXPECT_EQ(view->downVoteButton->Appearance.BorderDisabled, Grey);
    EXPECT_EQ(view->tagSimulationButton->GetText(), "[no tags set]");
    // Tagging depends on the save having an id and not on the user, so this button stays enabled
    // where the vote buttons do not.
    EXPECT_TRUE(view->tagSimulationButton->Enabled);

    // A local file: its name, a split only with ctrl, nothing to vote or tag.
    SaveFile file("Saves/pond.kvs");
    file.displayName = "pond";
    OpenFile(&file);
    EXPECT_EQ(view->saveSimulationButton->GetText(), "pond");
    EXPECT_FALSE(view->saveSimulationButton->GetShowSplit());
    EXPECT_EQ(votes(), std::make_tuple(false, false, Black, Black));
    EXPECT_FALSE(view->tagSimulationButton->Enabled);
    EXPECT_EQ(view->saveKind, 2);
    // The flag is set before the file is opened again, because the split is decided while the save
    // is being shown.
    view->ctrlBehaviour = true;
    OpenFile(&file);
    EXPECT_TRUE(view->saveSimulationButton->GetShowSplit());
    view->ctrlBehaviour = false;

    CloseSave();
    EXPECT_EQ(view->saveSimulationButton->GetText(), "[untitled simulation]");
    EXPECT_FALSE(view->saveSimulationButton->GetShowSplit());
    EXPECT_FALSE(view->reloadButton->Enabled);
    EXPECT_EQ(view->saveKind, 0);
    // Saving is still possible with nothing open, whereas reloading has nothing to go back to and
    // is disabled.
    EXPECT_TRUE(view->saveSimulationButton->Enabled);
}

TEST_F(GameViewTest, TheLoginButtonShowsTheUserAndItsTips)
{
    SplitButton *login = view->loginButton;
    EXPECT_EQ(login->GetText(), "[sign in]");
    EXPECT_FALSE(login->GetShowSplit());
    // With the split hidden the whole button shows the right part's tip. That is why this text
    // differs from the left tip, which reads "Sign into" and is checked further down.
    EXPECT_EQ(login->ToolTipAt(5), "Sign in to simulation server");

    LogIn(7, "ann");
    EXPECT_EQ(model->GetUser().Username, "ann");
    EXPECT_EQ(login->GetText(), "ann");
    EXPECT_TRUE(login->GetShowSplit());
    // The split position is 19, so offset 5 falls in the left part and offset 40 in the right one.
    EXPECT_EQ(login->ToolTipAt(5), "Sign into simulation server");
    EXPECT_EQ(login->ToolTipAt(40), "Edit profile");

    LogIn(0, "");
    EXPECT_EQ(login->GetText(), "[sign in]");
    EXPECT_FALSE(login->GetShowSplit());
    EXPECT_EQ(login->GetLeftToolTip(), "Sign into simulation server");
    EXPECT_EQ(login->ToolTipAt(5), "Sign in to simulation server");
    // Both offsets give the same tip again, so logging out replaced the right tip and hid the
    // split. The left tip was left alone.
    EXPECT_EQ(login->ToolTipAt(40), "Sign in to simulation server");
}

TEST_F(GameViewTest, NotificationsStackUpwardsAndTheirCloseButtonsRemoveThem)
{
    int actions = 0;
    model->AddNotification(new CountedNotification("A newer version is available", actions));
    model->AddNotification(new CountedNotification("Hi", actions));
    engine.Tick();
    // A notification has two buttons, the message at an even index and its close button right
    // after it.
    ASSERT_EQ(view->notificationButtons.size(), 4u);
    const char *messages[] = {"A newer version is available", "Hi"};
    for (int i = 0; i < 2; i++)
    {
        ui::Button *message = view->notificationButtons[2 * i];
        ui::Button *close = view->notificationButtons[2 * i + 1];
        // The width is measured with the canvas's own font, so the expected position follows the
        // message instead of a fixed number.
        const int w = Canvas::TextWidth(messages[i]);
        const int y = 877 - 17 * i;
        // The message grows to the left. Its right edge is 1570 - w + w + 8 = 1578 for any text,
        // which leaves 2 pixels before the close button at 1580.
        EXPECT_EQ(message->Position, ui::Point(1570 - w, y));
        EXPECT_EQ(message->Size, ui::Point(w + 8, 15));
        EXPECT_EQ(message->GetText(), messages[i]);
        EXPECT_EQ(message->ToolTipText, "");
        EXPECT_EQ(message->Appearance.BorderNormal, ui::ColourGold);
        EXPECT_EQ(message->Appearance.TextNormal, ui::ColourGold);
        EXPECT_EQ(message->Appearance.BorderHover, ui::Colour(255, 175, 0, 255));
        EXPECT_EQ(message->Appearance.TextHover, ui::Colour(255, 175, 0, 255));
        EXPECT_EQ(close->Position, ui::Point(1580, y));
        EXPECT_EQ(close->Size, ui::Point(15, 15));
        EXPECT_EQ(close->GetText(), "\xAA");
        EXPECT_EQ(close->Appearance.MarginLeft, 3);
        EXPECT_EQ(close->Appearance.MarginTop, 0);
        EXPECT_EQ(close->Appearance.TextNormal, ui::ColourGold);
        EXPECT_EQ(close->Appearance.BorderHover, ui::Colour(255, 175, 0, 255));
        EXPECT_EQ(IndexOf(close), IndexOf(message) + 1);
    }

    // A point 5 pixels left of 1570 lies inside the first message, whatever the measured width of
    // this long text is.
    Click(1570 - 5, 877 + 7);
    EXPECT_EQ(actions, 1);
    // A right click on a close button removes it as a left click does; both buttons are
    // rebuilt under their own action.
    Click(1580 + 7, 877 + 7, 3);
    ASSERT_EQ(model->GetNotifications().size(), 1u);
    EXPECT_EQ(model->GetNotifications()[0]->Message, "Hi");
    ASSERT_EQ(view->notificationButtons.size(), 2u);
    // The second notification has moved down from y 860 into the free bottom place, so the next
    // click can use the same point.
    EXPECT_EQ(view->notificationButtons[1]->Position, ui::Point(1580, 877));
    Click(1580 + 7, 877 + 7, 1);
    EXPECT_TRUE(model->GetNotifications().empty());
    EXPECT_TRUE(view->notificationButtons.empty());
    // The count is still 1, so closing a notification does not run its action.
    EXPECT_EQ(actions, 1);
}

TEST_F(GameViewTest, TheLogKeepsTwentyEntriesNewestFirst)
{
    for (int i = 1; i <= 21; i++)
        model->Log("line " + std::to_string(i), false);
    ASSERT_EQ(view->logEntries.size(), 20u);
    EXPECT_EQ(view->logEntries.front(), std::make_pair(std::string("line 21"), 600));
    EXPECT_EQ(view->logEntries.back(), std::make_pair(std::string("line 2"), 600));
}

TEST_F(GameViewTest, CopiedStateFollowsTheModel)
{
    model->SetInfoTip("Ambient Heat: On");
    EXPECT_EQ(view->infoTip, "Ambient Heat: On");
    EXPECT_EQ(view->infoTipPresence, 120);
    model->SetToolTip("Very light dust.");
    EXPECT_EQ(view->toolTip, "Very light dust.");
    EXPECT_EQ(view->activeBrush, model->GetBrush());

    // The wall tool sets one flag and clears the other, and the heat tool does the reverse, so the
    // two calls see both flags change in each direction.
    model->SetLastTool(model->GetToolFromIdentifier("DEFAULT_WL_WALL"));
    EXPECT_TRUE(view->wallBrush);
    EXPECT_FALSE(view->lastToolIsSimTool);
    model->SetLastTool(model->GetToolFromIdentifier("DEFAULT_TOOL_HEAT"));
    EXPECT_FALSE(view->wallBrush);
    EXPECT_TRUE(view->lastToolIsSimTool);
    model->SetLastTool(nullptr);
    EXPECT_TRUE(view->lastToolIsSimTool); // an empty last tool leaves the flags

    EXPECT_FALSE(view->IsPlacingZoom());
    model->SetZoomEnabled(true);
    EXPECT_TRUE(view->IsPlacingZoom());
}

TEST_F(GameViewTest, ASaveToPlaceIsRenderedAsThePreview)
{
    Simulation *sim = model->GetSimulation();
    // The particles lie at x 10 to 29 and y 20, inside the area saved below, so the preview has
    // something to draw.
    for (int x = 10; x < 30; x++)
        sim->CreatePart(-1, x, 20, PT_DUST);
    // The pointer is set before the save is placed, because the placement takes its second point
    // from it.
    view->mousePosition = ui::Point(300, 200);
    PlaceSave(sim->SaveArea(0, 0, 39, 39, false));
    ASSERT_NE(view->placeSaveThumb, nullptr);
    // The corners of the area are inclusive, so 0 to 39 gives 40 pixels each way.
    EXPECT_EQ(view->placeSaveThumb->Width, 40);
    EXPECT_EQ(view->placeSaveThumb->Height, 40);
    EXPECT_EQ(SelectMode(), 4);
    EXPECT_EQ(SelectPoint2(), ui::Point(300, 200));

    // A null save ends the placing: the preview is dropped and the select mode returns from 4 to
    // 0.
    PlaceSave(nullptr);
    EXPECT_EQ(view->placeSaveThumb, nullptr);
    EXPECT_EQ(SelectMode(), 0);
    // The last preview goes with the view (the leak checker sees it).
    PlaceSave(sim->SaveArea(0, 0, 39, 39, false));
    EXPECT_NE(view->placeSaveThumb, nullptr);
}

TEST_F(GameViewTest, PicturesOfTheWindowForAPersonToLookAt)
{
    Simulation *sim = model->GetSimulation();
    // The material changes every 40 pixels. For x 600 to 639 the quotient is 15, which is odd and
    // gives dust, and from 640 it is 16 and gives sand. Stepping x by 2 leaves gaps between the
    // columns.
    for (int x = 600; x < 1000; x += 2)
        for (int y = 500; y < 520; y++)
            sim->CreatePart(-1, x, y, (x / 40) % 2 ? PT_DUST : PT_SAND);
    // The user logs in before the save is opened and has the same name as its author, so the
    // picture shows the bottom row as an owner sees it.
    LogIn(7, "ann");
    SaveInfo save(1234, 0, 0, 10, 2, 0, "ann", "Sand castles", "", true, {"sand", "castle"});
    OpenSave(&save);
    int actions = 0;
    model->AddNotification(new CountedNotification("A new version is available - click here!", actions));
    engine.Tick();
    engine.Draw();
    // The pointer is taken once and read again after the second Draw, so the canvas must keep
    // drawing into the same buffer.
    const Pixel *frame = canvas->GetFrame();
    // The pictures are written for viewing and compared with nothing. Whether the test passes
    // depends on the two pixels checked after them. For the first, 700 / 40 = 17 is odd, so that
    // point holds dust.
    WritePng(FramePart(frame, 0, 0, WINDOWW, WINDOWH), "game-window.png");
    // The dust and sand were drawn and the bottom row's captions are on the frame.
    EXPECT_NE(Rgb(700, 510), std::make_tuple(0, 0, 0));

    controller->SetActiveMenu(SC_DECO);
    // A new frame is needed after the menu change before drawing, so that the presets and the
    // decoration icons are in place for the picture.
    engine.Tick();
    engine.Draw();
    WritePng(FramePart(frame, 0, 0, WINDOWW, WINDOWH), "game-window-deco.png");
    // The first preset (white) lies inside its black border at x 5.
    EXPECT_EQ(Rgb(5 + 10, 901 + 9), std::make_tuple(255, 255, 255));
}
