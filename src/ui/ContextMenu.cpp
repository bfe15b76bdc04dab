/*
 * Runs a pop-up list of buttons on behalf of one component. The item list is the lasting data, and
 * Show turns it into buttons, each carrying an action that remembers its item's ID. A click
 * travels from the button's action to ItemChosen, which closes the menu before the source
 * component hears of the choice. Changes to the items reach the screen at the next Show.
 */
#include "ui/ContextMenu.h"

#include <algorithm>

#include "graphics/Canvas.h"
#include "ui/Button.h"
#include "ui/Component.h"

namespace ui
{
namespace
{
constexpr int MenuWidth = 100;
constexpr int ItemHeight = 16;
constexpr int ItemPitch = 15; // neighbouring buttons share their border line
constexpr int ScreenWidth = 1617;
constexpr int ScreenHeight = 940;
} // namespace

void ContextMenu::ItemSelectedAction::ActionCallback(Button *sender)
{
    menu->ItemChosen(sender, item);
}

ContextMenu::ContextMenu(Component *source) : Window(Point(0, 0), Point(0, 0)), source(source)
{
    Appearance = source->Appearance;
    Appearance.SetTexture(nullptr);
}

ContextMenu::~ContextMenu() = default;

void ContextMenu::OnDraw()
{
    ::Canvas *canvas = GetCanvas();
    canvas->FillRect(Position.X, Position.Y, Size.X, Size.Y, 100, 100, 100, 255);
    const Colour frame = Appearance.BackgroundNormal;
    canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, frame.Red, frame.Green, frame.Blue, frame.Alpha);
}

void ContextMenu::OnMouseDown(int x, int y, int button)
{
    // The comparison is strict, so a press exactly on the left or top edge counts as outside.
    const bool inside = x > Position.X && x < Position.X + Size.X && y > Position.Y && y < Position.Y + Size.Y;
    if (!inside)
        CloseIfActive();
}

void ContextMenu::ItemChosen(Button *sender, int item)
{
    CloseIfActive();
    StopDispatch();
    // This call comes last because the source owns the menu: a handler that deletes the source
    // deletes this object too.
    source->OnContextMenuItem(item);
}

void ContextMenu::AddItem(ContextMenuItem item)
{
    items.push_back(std::move(item));
}

void ContextMenu::RemoveItem(int id)
{
    auto found = std::find_if(items.begin(), items.end(), [id](const ContextMenuItem &item) { return item.ID == id; });
    if (found != items.end())
        items.erase(found);
}

void ContextMenu::SetItemText(int id, std::string text)
{
    auto found = std::find_if(items.begin(), items.end(), [id](const ContextMenuItem &item) { return item.ID == id; });
    if (found != items.end())
        found->Text = std::move(text);
}

void ContextMenu::Show(int x, int y)
{
    for (Button *button : buttons)
    {
        // Each old button leaves the window's list before it is deleted, so the window keeps no
        // pointer to it.
        RemoveComponent(button);
        delete button;
    }
    buttons.clear();

    Size = Point(MenuWidth, ItemHeight * int(items.size()) - 1);
    // Near the right edge the menu opens to the left of the point: x = 1600 gives 1500. Near the
    // bottom it opens upwards: three items are 47 high, so y = 930 gives 883. Taking the smaller
    // of y and the height keeps the top from going negative.
    Position.X = x > ScreenWidth - MenuWidth ? x - MenuWidth : x;
    Position.Y = y + Size.Y > ScreenHeight ? y - std::min(y, Size.Y) : y;

    for (size_t i = 0; i < items.size(); i++)
    {
        auto *button = new Button(Point(1, 1 + ItemPitch * int(i)), Point(Size.X - 2, ItemHeight), items[i].Text, "");
        button->Appearance = Appearance;
        button->Enabled = items[i].Enabled;
        button->SetAction(new ItemSelectedAction(this, items[i].ID));
        buttons.push_back(button);
        AddComponent(button);
    }
    ShowIfInactive();
}
} // namespace ui
