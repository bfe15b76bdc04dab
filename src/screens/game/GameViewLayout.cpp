// The game window's widgets: the bottom row, the element search button and the colour
// picker built by the constructor with their actions, the save button's tips, the
// tool strip's scrolling and the actions of the menu, tool and quick-option buttons.
#include <algorithm>

#include "client/Client.h"
#include "graphics/Icons.h"
#include "graphics/ImageBuffer.h"
#include "screens/game/Favorite.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "screens/game/GameViewActions.h"
#include "screens/game/SplitButton.h"
#include "screens/game/Tool.h"
#include "screens/game/ToolButton.h"
#include "simulation/MenuSection.h"
#include "simulation/SimulationConfig.h"
#include "ui/Button.h"
#include "ui/Engine.h"

namespace
{
constexpr int BottomRowY = WINDOWH - 16;
constexpr int SplitAt = 19;

// A bottom-row button with its icon and action.
ui::Button *IconButton(ui::Point position, ui::Point size, int icon, const std::string &tip, ui::ButtonAction *action)
{
    auto *button = new ui::Button(position, size, "", tip);
    button->SetIcon(icon);
    button->SetAction(action);
    return button;
}

void WidenLeftMargin(ui::Button *button)
{
    button->Appearance.MarginLeft += 2;
}
} // namespace

// Each local action class keeps a pointer to this view and goes through it when its button is
// pressed, so it sees the state of that moment. A widget gets its action first and is then handed
// to the window by AddComponent; the colour picker alone is not handed over here.
GameView::GameView(GameController *controller)
    : ui::Window(ui::Point(0, 0), ui::Point(WINDOWW, WINDOWH)), controller(controller)
{
    class SearchAction : public ui::ButtonAction
    {
    public:
        explicit SearchAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override
        {
            if (v->ctrlBehaviour)
                v->controller->OpenLocalBrowse();
            else
                v->controller->OpenSearch("");
        }
        GameView *v;
    };
    class ReloadAction : public ui::ButtonAction
    {
    public:
        explicit ReloadAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->ReloadSim(); }
        void AltActionCallback(ui::Button *) override { v->controller->OpenSavePreview(); }
        GameView *v;
    };
    class SaveSimulationAction : public SplitButtonAction
    {
    public:
        explicit SaveSimulationAction(GameView *view) : v(view) {}
        void LeftActionCallback(SplitButton *) override
        {
            if (Online())
                v->controller->SaveAsCurrent();
            else
                v->controller->OpenLocalSaveWindow(true);
        }
        void RightActionCallback(SplitButton *) override
        {
            if (Online())
                v->controller->OpenSaveWindow();
            else
                v->controller->OpenLocalSaveWindow(false);
        }
        // Both halves of the button use this one test. Ctrl forces the local windows even for a
        // signed-in user, and a user ID of 0 means nobody is signed in: ID 7 without Ctrl saves
        // online, ID 7 with Ctrl or ID 0 saves to disk.
        bool Online() const { return !v->ctrlBehaviour && Client::Instance().GetAuthUser().UserID; }
        GameView *v;
    };
    class UpVoteAction : public ui::ButtonAction
    {
    public:
        explicit UpVoteAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->Vote(1); }
        GameView *v;
    };
    class DownVoteAction : public ui::ButtonAction
    {
    public:
        explicit DownVoteAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->Vote(-1); }
        GameView *v;
    };
    class TagSimulationAction : public ui::ButtonAction
    {
    public:
        explicit TagSimulationAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->OpenTags(); }
        GameView *v;
    };
    class ClearSimAction : public ui::ButtonAction
    {
    public:
        explicit ClearSimAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->ClearSim(); }
        GameView *v;
    };
    class LoginAction : public SplitButtonAction
    {
    public:
        explicit LoginAction(GameView *view) : v(view) {}
        void LeftActionCallback(SplitButton *) override { v->controller->OpenLogin(); }
        void RightActionCallback(SplitButton *) override { v->controller->OpenProfile(); }
        GameView *v;
    };
    class SimulationOptionAction : public ui::ButtonAction
    {
    public:
        explicit SimulationOptionAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->OpenOptions(); }
        GameView *v;
    };
    class DisplayModeAction : public ui::ButtonAction
    {
    public:
        explicit DisplayModeAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->OpenRenderOptions(); }
        GameView *v;
    };
    class PauseAction : public ui::ButtonAction
    {
    public:
        explicit PauseAction(GameView *view) : v(view) {}
        // Passes on the button's own toggle state, which is why pauseButton has to be made
        // togglable below.
        void ActionCallback(ui::Button *sender) override { v->controller->SetPaused(sender->GetToggleState()); }
        GameView *v;
    };
    class ElementSearchAction : public ui::ButtonAction
    {
    public:
        explicit ElementSearchAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->OpenElementSearch(); }
        GameView *v;
    };
    class ColourPickerAction : public ui::ButtonAction
    {
    public:
        explicit ColourPickerAction(GameView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->controller->OpenColourPicker(); }
        GameView *v;
    };

    const int W = WINDOWW;

    scrollBar = new ui::Button(ui::Point(0, 921), ui::Point(XRES, 2), "", "");
    scrollBar->Appearance.BorderHover = ui::Colour(200, 200, 200, 255);
    scrollBar->Appearance.BorderActive = ui::Colour(200, 200, 200, 255);
    AddComponent(scrollBar);

    searchButton = IconButton(ui::Point(1, BottomRowY), ui::Point(17, 15), IconOpen,
                              "Find & open a simulation. Hold Ctrl to load offline saves.", new SearchAction(this));
    searchButton->SetTogglable(false);
    AddComponent(searchButton);

    reloadButton = IconButton(ui::Point(19, BottomRowY), ui::Point(17, 15), IconReload, "Reload the simulation",
                              new ReloadAction(this));
    WidenLeftMargin(reloadButton);
    AddComponent(reloadButton);

    saveSimulationButton =
        new SplitButton(ui::Point(37, BottomRowY), ui::Point(150, 15), "[untitled simulation]", "", "", SplitAt);
    saveSimulationButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    saveSimulationButton->SetIcon(IconSave);
    saveSimulationButton->SetSplitActionCallback(new SaveSimulationAction(this));
    // The empty tips given above are filled in here, once the pointer is set that this call writes
    // through.
    SetSaveButtonTooltips();
    AddComponent(saveSimulationButton);

    upVoteButton = IconButton(ui::Point(188, BottomRowY), ui::Point(39, 15), IconVoteUp, "Like this save",
                              new UpVoteAction(this));
    upVoteButton->Appearance.MarginTop += 2;
    WidenLeftMargin(upVoteButton);
    AddComponent(upVoteButton);

    // The like button covers columns 188 to 226 and this one starts at 226, so the two share a
    // border column, where the buttons before them leave one column free.
    downVoteButton = IconButton(ui::Point(226, BottomRowY), ui::Point(15, 15), IconVoteDown, "Dislike this save",
                                new DownVoteAction(this));
    downVoteButton->Appearance.MarginBottom += 2;
    WidenLeftMargin(downVoteButton);
    AddComponent(downVoteButton);

    tagSimulationButton = new ui::Button(ui::Point(242, BottomRowY), ui::Point(227, 15), "[no tags set]",
                                         "Add simulation tags");
    tagSimulationButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    tagSimulationButton->SetIcon(IconTag);
    tagSimulationButton->SetAction(new TagSimulationAction(this));
    AddComponent(tagSimulationButton);

    clearSimButton = IconButton(ui::Point(W - 159, BottomRowY), ui::Point(17, 15), IconNew, "Erase everything",
                                new ClearSimAction(this));
    WidenLeftMargin(clearSimButton);
    AddComponent(clearSimButton);

    loginButton = new SplitButton(ui::Point(W - 141, BottomRowY), ui::Point(92, 15), "[sign in]",
                                  "Sign into simulation server", "Edit Profile", SplitAt);
    loginButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    loginButton->SetIcon(IconLogin);
    loginButton->SetSplitActionCallback(new LoginAction(this));
    AddComponent(loginButton);

    simulationOptionButton = IconButton(ui::Point(W - 48, BottomRowY), ui::Point(15, 15), IconSimulationSettings,
                                        "Simulation options", new SimulationOptionAction(this));
    WidenLeftMargin(simulationOptionButton);
    AddComponent(simulationOptionButton);

    displayModeButton = IconButton(ui::Point(W - 32, BottomRowY), ui::Point(15, 15), IconRenderSettings,
                                   "Renderer options", new DisplayModeAction(this));
    WidenLeftMargin(displayModeButton);
    AddComponent(displayModeButton);

    pauseButton = IconButton(ui::Point(W - 16, BottomRowY), ui::Point(15, 15), IconPause,
                             "Pause/Resume the simulation", new PauseAction(this));
    pauseButton->SetTogglable(true);
    AddComponent(pauseButton);

    auto *elementSearchButton = new ui::Button(ui::Point(XRES + 1, 908), ui::Point(15, 15), "\xE5",
                                               "Search for elements");
    elementSearchButton->Appearance.MarginTop = 0;
    elementSearchButton->Appearance.MarginRight = 2;
    elementSearchButton->Appearance.MarginBottom = 3;
    elementSearchButton->Appearance.MarginLeft = 2;
    elementSearchButton->SetAction(new ElementSearchAction(this));
    AddComponent(elementSearchButton);

    // Shown with the colour presets, by the colour selector's notification.
    colourPicker = new ui::Button(ui::Point(792, 901), ui::Point(16, 16), "", "Pick Colour");
    // The picker is not added to the window here. As long as it has no parent window it belongs to
    // this class, and the destructor deletes it.
    colourPicker->SetAction(new ColourPickerAction(this));
}

GameView::~GameView()
{
    // A widget with a parent window is left to that window, as deleting it here too would free it
    // twice. The picker or presets that are outside the window at this moment are deleted here.
    if (!colourPicker->ParentWindow)
        delete colourPicker;
    for (ToolButton *preset : colourPresets)
        if (!preset->ParentWindow)
            delete preset;
    delete placeSaveThumb;
}

// Fit for removing a widget while its own callback is still running. It leaves the window at once
// and loses its parent, but the engine deletes it after the event, so the callback can still
// return through a live object.
void GameView::RetireComponent(ui::Component *component)
{
    RemoveComponent(component);
    component->SetParentWindow(nullptr);
    ui::Engine::Instance().DeleteComponentAfterEvent(component);
}

void GameView::SetSaveButtonTooltips()
{
    constexpr const char *overwriteLocal = "Overwrite the open simulation on your hard drive.";
    // The order follows the tests of the save action: being signed out or holding Ctrl means a
    // local save, and the split matters just for online ones. The texts are stored in the button,
    // so this has to be called again when one of these states changes.
    if (!Client::Instance().GetAuthUser().UserID)
        saveSimulationButton->SetToolTips(overwriteLocal, "Save the simulation to your hard drive. Login to save online.");
    else if (ctrlBehaviour)
        saveSimulationButton->SetToolTips(overwriteLocal, "Save the simulation to your hard drive.");
    else if (saveSimulationButton->GetShowSplit())
        saveSimulationButton->SetToolTips("Re-upload the current simulation", "Modify simulation properties");
    else
        saveSimulationButton->SetToolTips("Re-upload the current simulation",
                                          "Upload a new simulation. Hold Ctrl to save offline.");
}

void GameView::SetCtrlButtonLook(bool ctrl)
{
    const ui::Colour background = ctrl ? ui::Colour(255, 255, 255, 255) : ui::Colour(0, 0, 0, 255);
    const ui::Colour hover = ctrl ? ui::Colour(255, 255, 255, 255) : ui::Colour(20, 20, 20, 255);
    const ui::Colour text = ctrl ? ui::Colour(0, 0, 0, 255) : ui::Colour(255, 255, 255, 255);
    for (ui::Button *button : {static_cast<ui::Button *>(saveSimulationButton), searchButton})
    {
        button->Appearance.BackgroundNormal = background;
        button->Appearance.BackgroundHover = hover;
        button->Appearance.TextNormal = text;
        button->Appearance.TextHover = text;
    }
    // Ctrl enables the button even when it is otherwise disabled, as a local save needs no
    // account; saveSimulationButtonEnabled keeps the state to go back to.
    saveSimulationButton->Enabled = ctrl || saveSimulationButtonEnabled;
    SetSaveButtonTooltips();
    searchButton->ToolTipText =
        ctrl ? "Open a simulation from your hard drive." : "Find & open a simulation. Hold Ctrl to load offline saves.";
    if (saveKind == 2)
        saveSimulationButton->SetShowSplit(ctrl);
}

// Tool buttons are 30 wide and 31 apart, built leftwards from x 0; the strip's room is
// the simulation area's width. The figures keep the single-precision arithmetic the
// scroll position has always had.
void GameView::UpdateToolButtonScroll()
{
    // The first button is read below and the total is a divisor, so an empty strip has to leave
    // here.
    if (toolButtons.empty())
        return;
    ToolButton *first = toolButtons[0];
    // With 60 buttons 30 wide, the total is 60 * 31 = 1860 and the bar is int(2505889 / 1860) =
    // 1347 wide. The bar shrinks as the strip grows; short strips reach the limit, as 10 buttons
    // give 8083, cut to 1599.
    const int total = int(toolButtons.size()) * (first->Size.X + 1);
    const int barWidth = std::min(int(2505889.0f / float(total)), 1599);

    int offset;
    // 51 buttons make 1581 and stay put; 52 make 1612 and scroll with the pointer.
    if (total < 1586)
    {
        offset = 1561;
        scrollBar->Position.X = 1;
    }
    else
    {
        // The further left the pointer, the further right the strip slides, which brings its far
        // end into view. With 60 buttons and the pointer at 800, the bar goes to int(253 * 800 *
        // 0.000625) = 126 and the first button to int(277 / (1597 / 798) + 1561) = 1699. With the
        // pointer at 0 the first button goes to 1838, and the sixtieth, 59 * 31 further left, to
        // 9.
        const int mx = std::min(currentMouse.X, 1600);
        scrollBar->Position.X = int(float(1600 - barWidth) * float(mx) * 0.000625f);
        // At 1598 the inner quotient divides by zero, which in IEEE arithmetic gives infinity and
        // makes the first term 0, so the offset is 1561.
        offset = int(float(total - 1583) / (1597.0f / float(1598 - mx)) + 1561.0f);
    }
    scrollBar->Size.X = barWidth;

    // One shift is applied to the whole strip, which keeps the spacing. It is 0 when the first
    // button already stands at the offset, so repeated calls do not drift.
    const int shift = offset - first->Position.X;
    for (ToolButton *button : toolButtons)
    {
        button->Position.X += shift;
        // A button counts as visible while its last column is within 0 to 1597: 30 wide at x -10
        // it ends at 19 and is shown, at 1569 it ends at 1598 and is hidden.
        const int right = button->Position.X + button->Size.X - 1;
        button->Visible = right >= 0 && right < 1598;
    }

    // Buttons that slid under a still pointer take over the hover from those that left.
    const ui::Point mouse = currentMouse;
    // Runs after the move, as it compares the pointer with the new positions. The strict bounds
    // leave out a button's first column: one at x 100 takes 101 to 129, so no two buttons claim
    // the pointer.
    if (mouse.Y > first->Position.Y && mouse.Y < first->Position.Y + first->Size.Y)
        for (ToolButton *button : toolButtons)
        {
            if (mouse.X > button->Position.X && mouse.X < button->Position.X + button->Size.X)
                button->OnMouseEnter(mouse.X, mouse.Y);
            else
                button->OnMouseLeave(mouse.X, mouse.Y);
        }
}

void GameView::MenuAction::ActionCallback(ui::Button *sender)
{
    // When a click is required it switches at once; otherwise a click is treated like hovering and
    // just sets delayedActiveMenu.
    if (needsClick)
        v->controller->SetActiveMenu(menuID);
    else
        MouseEnterCallback(sender);
}

void GameView::MenuAction::MouseEnterCallback(ui::Button *)
{
    // With the mouse button held nothing is requested, so a stroke drawn across the menu buttons
    // does not change the menu.
    if (!needsClick && !v->isMouseDown)
        v->delayedActiveMenu = menuID;
}

void GameView::ToolAction::ActionCallback(ui::Button *sender)
{
    auto *button = static_cast<ToolButton *>(sender);
    const std::string identifier = tool->GetIdentifier();
    if (v->shiftBehaviour && v->ctrlBehaviour && !v->altBehaviour)
    {
        const int state = button->GetSelectionState();
        Favorite &favourites = Favorite::Ref();
        // State 1 removes a favourite, state 0 adds one and state 2 opens the favourites menu.
        // State 1 on a tool that is no favourite matches no branch, though the menu is still
        // rebuilt.
        if (favourites.IsFavorite(identifier) && state == 1)
            favourites.RemoveFavorite(identifier);
        else if (state == 0)
            favourites.AddFavorite(identifier);
        else if (state == 2)
            v->controller->SetActiveMenu(SC_FAVORITES);
        // Rebuilds every menu and tool button, this one too: nothing of it is read after.
        v->controller->RebuildFavoritesMenu();
        return;
    }
    // Ctrl+Alt without Shift forces state 3 for tools with DEFAULT_PT_ in their identifier. The
    // state is read afresh afterwards, so the change reaches SetActiveTool; other tools keep the
    // state of the click.
    if (!v->shiftBehaviour && v->ctrlBehaviour && v->altBehaviour && identifier.find("DEFAULT_PT_") != std::string::npos)
        button->SetSelectionState(3);
    const int state = button->GetSelectionState();
    if (state >= 0 && state <= 3)
        v->controller->SetActiveTool(state, tool);
}

void GameView::OptionAction::ActionCallback(ui::Button *)
{
    // Perform comes first so that Update works from the value it leaves.
    option->Perform();
    option->Update();
}

void GameView::OptionListener::OnValueChanged(QuickOption *option)
{
    // Options of other types leave their button alone. For a toggle the button copies the option's
    // value instead of flipping its own, so the two agree after each notification.
    if (option->GetType() != QuickOption::Toggle)
        return;
    button->SetTogglable(true);
    button->SetToggleState(option->GetToggle());
}
