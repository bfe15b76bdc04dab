// What the game window does when the game model reports a change: it copies state, and
// rebuilds the menu column, the tool strip, the quick options, the colour presets and
// the notification buttons, follows the current save and user on the bottom row and
// renders the preview of a save being placed.
//
// A rebuild may be run by one of the buttons it replaces (a notification's close button,
// a ctrl+shift click on a tool, a colour preset): old buttons leave the window at once
// and are deleted only after the event under way (RetireComponent).
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/Renderer.h"
#include "graphics/SaveRenderer.h"
#include "screens/game/DecorationTool.h"
#include "screens/game/Favorite.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/GameViewActions.h"
#include "screens/game/Menu.h"
#include "screens/game/Notification.h"
#include "screens/game/SplitButton.h"
#include "screens/game/Tool.h"
#include "screens/game/ToolButton.h"
#include "simulation/DecorationMode.h"
#include "simulation/MenuSection.h"
#include "ui/Button.h"
#include "ui/ToolkitColours.h"

namespace
{
constexpr int LogEntryLife = 600;
constexpr size_t LogEntriesKept = 20;
constexpr int InfoTipFrames = 120;
constexpr int IntroTextAfterSave = 50;
constexpr int ToolStripY = 901;
constexpr int ColumnX = 1601;
constexpr int IconWidth = 26;
constexpr int IconHeight = 14;
const ui::Colour NotificationHover(255, 175, 0, 255);
const ui::Colour Black(0, 0, 0, 255);
const ui::Colour InactiveBorder(100, 100, 100, 255);

bool Contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

// The strip icon of a decoration tool of the mode, showing the selector colour c.
ImageBuffer *DecorationIcon(int mode, ui::Colour c)
{
    auto *icon = new ImageBuffer(IconWidth, IconHeight);
    for (int x = 0; x < IconWidth; x++)
    {
        Pixel pixel;
        if (mode == DECO_SMUDGE)
        {
            // The lower bytes make a gradient: at x = 0 f is 65025 and the pixel 0xFEFE, at x = 25
            // f is 33150 and the pixel 0x817A. f stays below 65536, so nothing reaches the bytes
            // above.
            const unsigned f = 65025u - 1275u * unsigned(x);
            pixel = Pixel(((130050u - f) >> 8) | (f & ~0xFFu));
        }
        else if (mode == DECO_DRAW || mode == DECO_CLEAR)
            pixel = PixRGB(c.Red * c.Alpha / 256, c.Green * c.Alpha / 256, c.Blue * c.Alpha / 256);
        else
            pixel = PixRGB(49, 49, 49);
        for (int y = 0; y < IconHeight; y++)
            icon->Buffer[y * IconWidth + x] = pixel;
    }

    if (mode == DECO_CLEAR)
    {
        // Moves each component about half the range away so that the cross shows on its own
        // colour: 0 becomes 126, 255 becomes 125 and 128 becomes 254. The mask wraps sums above
        // 255.
        auto cross = [](int v) { return ((v + 127) & 0xFF) * 255 / 256; };
        const Pixel pixel = PixRGB(cross(c.Red), cross(c.Green), cross(c.Blue));
        // Draws two diagonals two pixels wide, in rows 3 to 10: row 3 fills columns 9, 10, 16 and
        // 17, and row 10 the same four, with the crossing between them.
        for (int r = 3; r <= 10; r++)
            for (int column : {r + 6, r + 7, 19 - r, 20 - r})
                icon->Buffer[r * IconWidth + column] = pixel;
    }
    else if (mode >= DECO_ADD && mode <= DECO_DIVIDE)
    {
        // The signs stand in the order of the mode constants, because mode - DECO_ADD is the
        // index.
        static constexpr unsigned char signs[] = {'+', '-', 'x', '/'};
        const unsigned char sign = signs[mode - DECO_ADD];
        icon->AddCharacter(11, sign == 'x' ? 3 : 4, sign, c.Red, c.Green, c.Blue, 255);
    }
    return icon;
}
} // namespace

void GameView::NotifyRendererChanged(GameModel *sender)
{
    ren = sender->GetRenderer();
}

void GameView::NotifySimulationChanged(GameModel *) {}

void GameView::NotifyBrushChanged(GameModel *sender)
{
    activeBrush = sender->GetBrush();
}

void GameView::NotifyPausedChanged(GameModel *sender)
{
    pauseButton->SetToggleState(sender->GetPaused());
}

void GameView::NotifyZoomChanged(GameModel *sender)
{
    zoomEnabled = sender->GetZoomEnabled();
}

void GameView::NotifyToolTipChanged(GameModel *sender)
{
    toolTip = sender->GetToolTip();
}

void GameView::NotifyInfoTipChanged(GameModel *sender)
{
    infoTip = sender->GetInfoTip();
    infoTipPresence = InfoTipFrames;
}

void GameView::NotifyLogChanged(GameModel *, std::string entry)
{
    // New entries go to the front, so when the 21st arrives the one dropped from the back is the
    // oldest.
    logEntries.emplace_front(std::move(entry), LogEntryLife);
    if (logEntries.size() > LogEntriesKept)
        logEntries.pop_back();
}

void GameView::NotifyLastToolChanged(GameModel *sender)
{
    Tool *last = sender->GetLastTool();
    // Without a last tool both flags keep what the previous tool set.
    if (!last)
        return;
    wallBrush = last->GetBlocky();
    lastToolIsSimTool = Contains(last->GetIdentifier(), "DEFAULT_TOOL_");
}

// A slot may hold no tool (a script or a rebuilt menu can leave it empty).
void GameView::NotifyActiveToolsChanged(GameModel *sender)
{
    Tool *slots[GameModel::ToolSlots];
    for (int slot = 0; slot < GameModel::ToolSlots; slot++)
        slots[slot] = sender->GetActiveTool(slot);

    // decoToolActive is worked out afresh from the buttons now on the strip, and only slots 0 and
    // 1 count. windToolActive changes only when the tool of slot 0 has a button here; otherwise it
    // keeps its value.
    decoToolActive = false;
    for (ToolButton *button : toolButtons)
    {
        const std::string &identifier = button->toolIdentifier;
        // The cast is unchecked: every button in toolButtons must carry a ToolAction, as
        // NotifyToolListChanged gives it.
        Tool *tool = static_cast<ToolAction *>(button->Action)->tool;
        // A button shows one slot. If its tool fills several, the lowest number wins, as in
        // NotifyToolListChanged; an empty slot matches no button, since those are built from real
        // tools.
        if (tool == slots[0])
        {
            button->SetSelectionState(0);
            windToolActive = Contains(identifier, "DEFAULT_UI_WIND");
            if (Contains(identifier, "DEFAULT_DECOR_"))
                decoToolActive = true;
        }
        else if (tool == slots[1])
        {
            button->SetSelectionState(1);
            if (Contains(identifier, "DEFAULT_DECOR_"))
                decoToolActive = true;
        }
        else if (tool == slots[2])
            button->SetSelectionState(2);
        else if (tool == slots[3])
            button->SetSelectionState(3);
        else
            button->SetSelectionState(-1);
    }

    if (controller)
        controller->ActiveToolChanged(0, slots[0]);
    // Only a highlight that is already on follows slot 0. An element tool sets it to the low part
    // of its ID, so 258 gives 2; a different or missing tool sets 0, which also stops this code
    // from turning it on again.
    if (ren && ren->highlightElement)
        ren->highlightElement =
            slots[0] && Contains(slots[0]->GetIdentifier(), "_PT_") ? slots[0]->GetToolID() % 256 : 0;
    if (controller)
        for (int slot = 1; slot < GameModel::ToolSlots; slot++)
            controller->ActiveToolChanged(slot, slots[slot]);
}

// Rebuilds the menu column and empties the tool strip. The tool buttons must go too, because their
// actions point at tools that a menu deletes with itself; the strip stays empty until
// NotifyToolListChanged runs.
void GameView::NotifyMenuListChanged(GameModel *sender)
{
    for (ui::Button *button : menuButtons)
        RetireComponent(button);
    menuButtons.clear();
    for (ToolButton *button : toolButtons)
        RetireComponent(button);
    toolButtons.clear();

    const std::vector<Menu *> menus = sender->GetMenuList();
    // The column is filled from the bottom up, so the menus are walked backwards and the first
    // visible one ends on top. With three visible menus the buttons get y 892, 876 and 860; a
    // hidden menu takes no place.
    int y = 892;
    for (int i = int(menus.size()) - 1; i >= 0; i--)
    {
        const Menu *menu = menus[i];
        if (!menu->GetVisible())
            continue;
        std::string tip = menu->GetDescription();
        if (i == SC_FAVORITES && Favorite::Ref().IsEmpty())
            tip += " (Use ctrl+shift+click to favorite an element)";
        auto *button = new ui::Button(ui::Point(ColumnX, y), ui::Point(15, 15), std::string(1, menu->GetIcon()), tip);
        button->Appearance.MarginTop = 0;
        button->Appearance.MarginRight = 2;
        button->Appearance.MarginBottom = 3;
        button->Appearance.MarginLeft = 2;
        button->SetTogglable(true);
        // The action keeps the index in the full list, hidden menus counted, because
        // NotifyToolListChanged compares it with GetActiveMenu. No button is toggled on here; that
        // method does it.
        button->SetAction(new MenuAction(this, i, i == SC_DECO));
        AddComponent(button);
        menuButtons.push_back(button);
        y -= 16;
    }
}

// Rebuilds the tool strip for the active menu. The menu buttons stay and only their toggle states
// change, so at most one is on.
void GameView::NotifyToolListChanged(GameModel *sender)
{
    const int activeMenu = sender->GetActiveMenu();
    for (ui::Button *button : menuButtons)
        button->SetToggleState(static_cast<MenuAction *>(button->Action)->menuID == activeMenu);

    for (ToolButton *button : toolButtons)
        RetireComponent(button);
    toolButtons.clear();

    const std::vector<Tool *> tools = sender->GetToolList();
    for (int i = 0; i < int(tools.size()); i++)
    {
        Tool *tool = tools[i];
        // A script may file an element into the decoration menu; it keeps its own icon.
        auto *decoration = activeMenu == SC_DECO ? dynamic_cast<DecorationTool *>(tool) : nullptr;
        // Either way the image is this method's to delete. A tool without a texture gives null,
        // and its button then shows the name.
        ImageBuffer *icon = decoration ? DecorationIcon(decoration->GetToolID(), decoration->colour)
                                       : tool->GetTexture(IconWidth, IconHeight);

        auto *button = new ToolButton(ui::Point(-31 * i, ToolStripY), ui::Point(30, 18), icon ? "" : tool->GetName(),
                                      tool->GetIdentifier(), tool->GetDescription());
        button->SetAction(new ToolAction(this, tool));
        if (icon)
        {
            button->Appearance.SetTexture(icon);
            delete icon;
        }
        button->Appearance.BackgroundNormal = ui::Colour(tool->colourRed, tool->colourGreen, tool->colourBlue, 255);
        // Puts the slot marks back on the new buttons; the break keeps the lowest slot when a tool
        // fills several.
        for (int slot = 0; slot < GameModel::ToolSlots; slot++)
            if (sender->GetActiveTool(slot) == tool)
            {
                button->SetSelectionState(slot);
                break;
            }
        button->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
        button->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
        AddComponent(button);
        toolButtons.push_back(button);
    }

    // The decoration menu is left out, so lastMenu still names the menu that was open before it.
    if (activeMenu != SC_DECO)
        lastMenu = activeMenu;
    if (!toolButtons.empty())
        UpdateToolButtonScroll();
}

void GameView::NotifyQuickOptionsChanged(GameModel *sender)
{
    for (ui::Button *button : quickOptionButtons)
        RetireComponent(button);
    quickOptionButtons.clear();

    int y = 1;
    for (QuickOption *option : sender->GetQuickOptions())
    {
        auto *button = new ui::Button(ui::Point(ColumnX, y), ui::Point(15, 15), option->GetIcon(),
                                      option->GetDescription());
        button->SetTogglable(true);
        button->SetAction(new OptionAction(option));
        option->AddListener(new OptionListener(button));
        AddComponent(button);
        quickOptionButtons.push_back(button);
        y += 16;
    }
}

void GameView::NotifyColourSelectorVisibilityChanged(GameModel *sender)
{
    // Takes a component out of the window but keeps it alive, unlike RetireComponent, because the
    // same buttons come back when the selector is shown again.
    auto takeOut = [this](ui::Component *component) {
        RemoveComponent(component);
        component->SetParentWindow(nullptr);
    };
    // Everything is taken out even when the selector is to be shown, so a repeated notification
    // does not add a component twice.
    for (ToolButton *preset : colourPresets)
        takeOut(preset);
    takeOut(colourPicker);

    if (!sender->GetColourSelectorVisibility())
        return;
    for (ToolButton *preset : colourPresets)
        AddComponent(preset);
    AddComponent(colourPicker);
    // -1 stands for no preset: it matches no index in NotifyColourActivePresetChanged, which then
    // marks none.
    if (controller)
        controller->SetActiveColourPreset(-1);
}

void GameView::NotifyColourSelectorColourChanged(GameModel *sender)
{
    const ui::Colour colour = sender->GetColourSelectorColour();
    colourPicker->Appearance.BackgroundNormal = colour;
    colourPicker->Appearance.BackgroundHover = colour;
    // The decoration icons show the colour.
    NotifyToolListChanged(sender);
}

void GameView::NotifyColourPresetsChanged(GameModel *sender)
{
    class ColourPresetAction : public ui::ButtonAction
    {
    public:
        ColourPresetAction(GameView *view, int preset) : v(view), preset(preset) {}
        // Choosing a preset rebuilds the preset buttons, this one too: the colour is read first.
        void ActionCallback(ui::Button *sender) override
        {
            const ui::Colour colour = sender->Appearance.BackgroundNormal;
            GameController *controller = v->controller;
            controller->SetActiveColourPreset(preset);
            controller->SetColour(colour);
        }
        GameView *v;
        int preset;
    };

    for (ToolButton *preset : colourPresets)
        RetireComponent(preset);
    colourPresets.clear();

    // While the selector is hidden the new buttons are kept in colourPresets but stay out of the
    // window; NotifyColourSelectorVisibilityChanged adds them later.
    const bool visible = sender->GetColourSelectorVisibility();
    const std::vector<ui::Colour> colours = sender->GetColourPresets();
    for (int i = 0; i < int(colours.size()); i++)
    {
        auto *button = new ToolButton(ui::Point(5 + 31 * i, ToolStripY), ui::Point(30, 18), "", "",
                                      "Decoration Presets.");
        button->Appearance.BackgroundNormal = colours[i];
        button->SetAction(new ColourPresetAction(this, i));
        if (visible)
            AddComponent(button);
        colourPresets.push_back(button);
    }
    // The new buttons carry no mark yet, so the active preset is marked again.
    NotifyColourActivePresetChanged(sender);
}

void GameView::NotifyColourActivePresetChanged(GameModel *sender)
{
    const int active = sender->GetActiveColourPreset();
    for (int i = 0; i < int(colourPresets.size()); i++)
        colourPresets[i]->SetSelectionState(i == active ? 0 : -1);
}

void GameView::NotifyPlaceSaveChanged(GameModel *sender)
{
    // The preview belongs to the view, so the old one is freed first; deleting null is harmless.
    // Clearing the pointer matters for the early return, which renders nothing in its place.
    delete placeSaveThumb;
    placeSaveThumb = nullptr;
    GameSave *placeSave = sender->GetPlaceSave();
    if (!placeSave)
    {
        selectMode = 0;
        return;
    }
    // A save that does not render leaves no preview; the placing then ends at the next tick.
    placeSaveThumb = SaveRenderer::Instance().Render(placeSave, true, true);
    selectMode = 4;
    // Starts the preview at the mouse instead of at the point left by an earlier selection.
    selectPoint2 = mousePosition;
}

// Fits the bottom row to one of three cases, a SaveInfo before a SaveFile before neither, and
// records the choice in saveKind as 1, 2 or 0.
void GameView::NotifySaveChanged(GameModel *sender)
{
    // Without a save to vote on, both buttons look alike: disabled, black and with a grey border.
    // The colours must be reset, since a voted save may have left its own behind.
    auto showNoVotes = [this] {
        for (ui::Button *vote : {upVoteButton, downVoteButton})
        {
            vote->Enabled = false;
            vote->Appearance.BackgroundDisabled = Black;
            vote->Appearance.BorderDisabled = InactiveBorder;
        }
    };
    auto showNoTags = [this] {
        tagSimulationButton->Enabled = false;
        tagSimulationButton->SetText("[no tags set]");
    };

    if (SaveInfo *save = sender->GetSave())
    {
        // Only shortens the intro: 400 becomes 50, while 30 stays 30.
        if (introText > IntroTextAfterSave)
            introText = IntroTextAfterSave;
        const User user = sender->GetUser();
        saveSimulationButton->SetText(save->GetName());
        // The split depends on the names alone: it shows when the save's user name equals the
        // current one.
        saveSimulationButton->SetShowSplit(save->GetUserName() == user.Username);
        reloadButton->Enabled = true;

        const bool hasID = save->GetID() != 0;
        const bool loggedIn = user.UserID != 0;
        const int vote = save->GetVote();
        // Voting is open until a vote is cast. After that the buttons are disabled, and the
        // disabled background tells which way it went: green for 1, red for -1.
        const bool canVote = hasID && loggedIn && vote == 0;
        upVoteButton->Enabled = canVote;
        downVoteButton->Enabled = canVote;
        const bool showVote = hasID && loggedIn;
        upVoteButton->Appearance.BackgroundDisabled = showVote && vote == 1 ? ui::Colour(0, 108, 10, 255) : Black;
        downVoteButton->Appearance.BackgroundDisabled = showVote && vote == -1 ? ui::Colour(108, 0, 10, 255) : Black;
        for (ui::Button *voteButton : {upVoteButton, downVoteButton})
            voteButton->Appearance.BorderDisabled = loggedIn ? voteButton->Appearance.BorderNormal : InactiveBorder;

        // Joins the tags with single spaces, so "a" and "b" give "a b". A save with an ID but no
        // tags shows the placeholder and still leaves the button enabled.
        std::string tags;
        if (hasID)
            for (const std::string &tag : save->GetTags())
                tags += (tags.empty() ? "" : " ") + tag;
        tagSimulationButton->Enabled = hasID;
        tagSimulationButton->SetText(tags.empty() ? "[no tags set]" : tags);
        saveKind = 1;
    }
    else if (SaveFile *file = sender->GetSaveFile())
    {
        saveSimulationButton->SetShowSplit(ctrlBehaviour);
        saveSimulationButton->SetText(file->GetDisplayName());
        reloadButton->Enabled = true;
        showNoVotes();
        showNoTags();
        saveKind = 2;
    }
    else
    {
        saveSimulationButton->SetShowSplit(false);
        saveSimulationButton->SetText("[untitled simulation]");
        reloadButton->Enabled = false;
        showNoVotes();
        showNoTags();
        saveKind = 0;
    }
    saveSimulationButton->Enabled = saveSimulationButtonEnabled || ctrlBehaviour;
    SetSaveButtonTooltips();
}

void GameView::NotifyUserChanged(GameModel *sender)
{
    const User user = sender->GetUser();
    if (user.UserID)
    {
        loginButton->SetText(user.Username);
        loginButton->SetShowSplit(true);
        loginButton->SetRightToolTip("Edit profile");
    }
    else
    {
        loginButton->SetText("[sign in]");
        loginButton->SetShowSplit(false);
        loginButton->SetRightToolTip("Sign in to simulation server");
    }
    // Set before NotifySaveChanged, which reads the flag. That method has to run again because the
    // vote buttons and the split depend on who is signed in.
    saveSimulationButtonEnabled = true;
    NotifySaveChanged(sender);
}

void GameView::NotifyNotificationsChanged(GameModel *sender)
{
    class NotificationButtonAction : public ui::ButtonAction
    {
    public:
        explicit NotificationButtonAction(Notification *notification) : notification(notification) {}
        void ActionCallback(ui::Button *) override { notification->Action(); }
        Notification *notification;
    };
    class CloseNotificationButtonAction : public ui::ButtonAction
    {
    public:
        CloseNotificationButtonAction(GameView *view, Notification *notification)
            : v(view), notification(notification)
        {
        }
        // Removing the notification rebuilds every notification button, this one too.
        void ActionCallback(ui::Button *) override { v->controller->RemoveNotification(notification); }
        void AltActionCallback(ui::Button *) override { v->controller->RemoveNotification(notification); }
        GameView *v;
        Notification *notification;
    };

    for (ui::Button *button : notificationButtons)
        RetireComponent(button);
    notificationButtons.clear();

    // The first notification is lowest and later ones stack upwards: y is 877, 860, 843.
    int y = 877;
    for (Notification *notification : sender->GetNotifications())
    {
        // The message is right-aligned: x + width + 8 comes to 1578 for any text, two pixels short
        // of the close button at 1580. A text 100 wide gives x 1470.
        const int width = Canvas::TextWidth(notification->Message);
        auto *message = new ui::Button(ui::Point(1570 - width, y), ui::Point(width + 8, 15), notification->Message);
        message->SetAction(new NotificationButtonAction(notification));
        message->Appearance.BorderHover = NotificationHover;
        message->Appearance.TextHover = NotificationHover;
        message->Appearance.BorderNormal = ui::ColourGold;
        message->Appearance.TextNormal = ui::ColourGold;
        AddComponent(message);
        notificationButtons.push_back(message);

        auto *close = new ui::Button(ui::Point(1580, y), ui::Point(15, 15), "\xAA");
        close->SetAction(new CloseNotificationButtonAction(this, notification));
        close->Appearance.MarginLeft -= 1;
        close->Appearance.MarginTop -= 1;
        close->Appearance.TextNormal = ui::ColourGold;
        close->Appearance.BorderNormal = ui::ColourGold;
        close->Appearance.BorderHover = NotificationHover;
        close->Appearance.TextHover = NotificationHover;
        AddComponent(close);
        notificationButtons.push_back(close);
        y -= 17;
    }
}
