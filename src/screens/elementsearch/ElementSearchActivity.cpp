/*
 * Lists the tools that match a typed query as a grid of buttons and hands the chosen one to the
 * game controller. Each edit of the search box rebuilds the grid and notes the first match, which
 * Return and OK then use. Modifier keys are tracked from press and release events and read when a
 * tool is chosen. Buttons and keys only set exit; the tick does the closing, so a button's action
 * has returned before the window goes.
 */
#include "screens/elementsearch/ElementSearchActivity.h"

#include <utility>

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "screens/elementsearch/ToolSearch.h"
#include "screens/game/Favorite.h"
#include "screens/game/GameController.h"
#include "screens/game/Tool.h"
#include "screens/game/ToolButton.h"
#include "ui/Button.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/DialogueLayout.h"

namespace
{
// The result buttons and the grid's steps.
constexpr int ButtonWidth = 30;
constexpr int ButtonHeight = 18;
constexpr int ColumnStep = 31;
constexpr int RowStep = 19;
constexpr int IconWidth = 26;
constexpr int IconHeight = 14;

// Slot 3 takes the replace-mode element.
constexpr int ReplaceSelection = 3;
} // namespace

class ElementSearchActivity::ToolAction : public ui::ButtonAction
{
public:
    ToolAction(ElementSearchActivity *activity, Tool *tool) : activity(activity), tool(tool) {}
    void ActionCallback(ui::Button *sender) override
    {
        // The button has already taken the slot of the mouse button released on it.
        const int state = static_cast<ToolButton *>(sender)->GetSelectionState();
        // Slots 0 to 2 can take a tool; with another state nothing is chosen and the window stays
        // open.
        if (state >= 0 && state <= 2)
            activity->ToolSelected(state, tool);
    }

private:
    ElementSearchActivity *activity;
    Tool *tool;
};

ElementSearchActivity::ElementSearchActivity(GameController *gameController, std::vector<Tool *> tools)
    : WindowActivity(ui::Point(-1, -1), ui::Point(Width, Height)), gameController(gameController),
      tools(std::move(tools))
{
    class SearchAction : public ui::TextboxAction
    {
    public:
        explicit SearchAction(ElementSearchActivity *activity) : activity(activity) {}
        void TextChangedCallback(ui::Textbox *sender) override { activity->SearchTools(sender->GetText()); }

    private:
        ElementSearchActivity *activity;
    };
    class CloseAction : public ui::ButtonAction
    {
    public:
        explicit CloseAction(ElementSearchActivity *activity) : activity(activity) {}
        void ActionCallback(ui::Button *) override { activity->exit = true; }

    private:
        ElementSearchActivity *activity;
    };
    class OKAction : public ui::ButtonAction
    {
    public:
        explicit OKAction(ElementSearchActivity *activity) : activity(activity) {}
        void ActionCallback(ui::Button *) override
        {
            // OK goes through ToolSelected with slot 0, so held modifiers count, unlike with
            // Return. Without a match it does nothing and the window stays open.
            if (activity->firstResult)
                activity->ToolSelected(0, activity->firstResult);
        }

    private:
        ElementSearchActivity *activity;
    };

    const int W = Size.X;
    const int H = Size.Y;
    AddComponent(dialogue::Title(ui::Point(4, 5), ui::Point(W - 8, 15), "Element Search", ui::ColourLightBlue));

    searchField = new ui::Textbox(ui::Point(8, 23), ui::Point(W - 16, 17), "", "");
    searchField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    searchField->SetAction(new SearchAction(this));
    AddComponent(searchField);
    FocusComponent(searchField);

    // Neither is the window's okay or cancel button: Return and Escape are handled as keys.
    auto *close = new ui::Button(ui::Point(0, H - 15), ui::Point(W / 2 + 1, 15), "Close");
    close->SetAction(new CloseAction(this));
    AddComponent(close);
    auto *okay = new ui::Button(ui::Point(W / 2, H - 15), ui::Point(W / 2, 15), "OK");
    okay->SetAction(new OKAction(this));
    AddComponent(okay);

    // Must come after searchField is made, because the grid is placed from its position and size.
    // The empty query gives the first grid before anything is typed.
    SearchTools("");
}

// The buttons go with the window's components.
ElementSearchActivity::~ElementSearchActivity() = default;

void ElementSearchActivity::SearchTools(std::string query)
{
    // The old buttons leave the window before they are deleted. firstResult is reset too, so that
    // a query without matches leaves nothing for Return or OK to pick.
    for (ToolButton *button : toolButtons)
    {
        RemoveComponent(button);
        delete button;
    }
    toolButtons.clear();
    firstResult = nullptr;

    const std::vector<Tool *> results = SearchToolList(tools, query);
    // Relative to the window this is (10, 50): 8 + 2 across and 23 + 17 + 10 down.
    const ui::Point origin(searchField->Position.X + 2, searchField->Position.Y + searchField->Size.Y + 10);
    ui::Point offset(0, 0);
    // The list is cut when the grid is full. Rows start at offsets 0 to 209, as 50 + 209 + 17 =
    // 276 is below 279, while the next row at 228 is not. Twelve rows of seven make at most 84
    // buttons.
    for (Tool *tool : results)
    {
        if (!firstResult)
            firstResult = tool;

        ImageBuffer *icon = tool->GetTexture(IconWidth, IconHeight);
        auto *button = new ToolButton(origin + offset, ui::Point(ButtonWidth, ButtonHeight),
                                      icon ? "" : tool->GetName(), tool->GetIdentifier(), tool->GetDescription());
        if (icon)
        {
            // The icon is this loop's to delete, once the appearance has been given it. A tool
            // without one shows its name on the button instead.
            button->Appearance.SetTexture(icon);
            delete icon;
        }
        button->Appearance.BackgroundNormal = ui::Colour(tool->colourRed, tool->colourGreen, tool->colourBlue, 255);
        button->SetAction(new ToolAction(this, tool));
        // Marks the button of a tool that is already active; the lowest slot wins when it is in
        // several.
        for (int selection = 0; selection <= 2; selection++)
            if (gameController->GetActiveTool(selection) == tool)
            {
                button->SetSelectionState(selection);
                break;
            }
        toolButtons.push_back(button);
        AddComponent(button);

        // The box is 220 wide, so offsets run 0, 31 and on to 186: 155 + 60 is below 220, 186 + 60
        // is not. The seventh column ends at 226, inside the box's right edge at 228.
        if (offset.X + 60 < searchField->Size.X)
            offset.X += ColumnStep;
        else
        {
            offset.X = 0;
            offset.Y += RowStep;
        }
        // Further results would fall below the result area.
        if (origin.Y + offset.Y + 17 >= Size.Y - 23)
            break;
    }
}

void ElementSearchActivity::ToolSelected(int selection, Tool *tool)
{
    const std::string identifier = tool->GetIdentifier();
    // Each combination requires the third modifier to be up, so with ctrl, shift and alt all held
    // the tool goes to the ordinary slot. So does ctrl+alt on a tool whose identifier lacks
    // "DEFAULT_PT_".
    if (ctrlPressed && shiftPressed && !altPressed)
    {
        Favorite::Ref().AddFavorite(identifier);
        gameController->RebuildFavoritesMenu();
    }
    else if (ctrlPressed && altPressed && !shiftPressed && identifier.find("DEFAULT_PT_") != std::string::npos)
        gameController->SetActiveTool(ReplaceSelection, tool);
    else
        gameController->SetActiveTool(selection, tool);
    exit = true;
}

void ElementSearchActivity::OnTick(float)
{
    if (exit)
        Exit();
}

void ElementSearchActivity::OnDraw()
{
    Canvas *canvas = GetCanvas();
    const int x0 = Position.X;
    const int y0 = Position.Y;
    canvas->ClearRect(x0 - 2, y0 - 2, Size.X + 3, Size.Y + 3);
    canvas->DrawRect(x0, y0, Size.X, Size.Y, 255, 255, 255, 255);
    const int areaTop = searchField->Position.Y + searchField->Size.Y;
    // The frame starts 8 below the search box, at 48, and is 302 - 40 - 31 = 231 high. It ends at
    // 279, the same limit SearchTools uses to stop adding rows.
    canvas->DrawRect(x0 + searchField->Position.X, y0 + areaTop + 8, searchField->Size.X, Size.Y - areaTop - 31, 255,
                     255, 255, 180);
}

// The modifier arguments are ignored. The flags set here last between events, because ToolSelected
// is given no key state and reads them instead.
void ElementSearchActivity::OnKeyPress(int key, std::uint16_t, bool, bool, bool)
{
    switch (key)
    {
    case KeyReturn:
    case KeyKeypadEnter:
        // The modifiers play no part here.
        if (firstResult)
            gameController->SetActiveTool(0, firstResult);
        // Unlike OK, Return closes the window even when nothing matched.
        exit = true;
        break;
    case KeyEscape:
        exit = true;
        break;
    case KeyRightShift:
    case KeyLeftShift:
        shiftPressed = true;
        break;
    case KeyRightCtrl:
    case KeyLeftCtrl:
        ctrlPressed = true;
        break;
    case KeyRightAlt:
    case KeyLeftAlt:
        altPressed = true;
        break;
    default:
        break;
    }
}

// Clears the flags again, so that a modifier let go before the click no longer changes where the
// tool goes.
void ElementSearchActivity::OnKeyRelease(int key, std::uint16_t, bool, bool, bool)
{
    switch (key)
    {
    case KeyRightShift:
    case KeyLeftShift:
        shiftPressed = false;
        break;
    case KeyRightCtrl:
    case KeyLeftCtrl:
        ctrlPressed = false;
        break;
    case KeyRightAlt:
    case KeyLeftAlt:
        altPressed = false;
        break;
    default:
        break;
    }
}
