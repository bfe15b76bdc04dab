/*
 * Keeps a list of options and the index of the selected one, and builds a fresh pop-up of buttons
 * for every click. The pop-up's item actions come back through SelectByText, which selects and
 * lays out the text at once. Selecting from code does not run the owner's action; only a choice in
 * the pop-up does. Operations that may change the text at the selected index invalidate the
 * layout, and the next Draw redoes it.
 */
#include "ui/DropDown.h"

#include <algorithm>

#include "graphics/Canvas.h"
#include "ui/Button.h"
#include "ui/DropDownWindow.h"
#include "ui/Window.h"

namespace ui
{
namespace
{
constexpr int ItemHeight = 16;
} // namespace

DropDown::DropDown(Point position, Point size) : Component(position, size)
{
}

DropDown::~DropDown()
{
    delete action;
}

void DropDown::Draw(const Point &screenPos)
{
    // The fields are open to owners, so the index is checked against the list here.
    const bool selected = selectedIndex >= 0 && selectedIndex < int(options.size());
    if (!LayoutValid)
    {
        // With nothing selected there is no text to place, yet the layout still counts as valid,
        // so this is not tried again each frame.
        if (selected)
            LayoutText(options[selectedIndex].first);
        LayoutValid = true;
    }
    const Colour background = hovered ? Appearance.BackgroundHover : Appearance.BackgroundNormal;
    const Colour text = hovered ? Appearance.TextHover : Appearance.TextNormal;
    const Colour border = hovered ? Appearance.BorderHover : Appearance.BorderNormal;
    ::Canvas *canvas = GetCanvas();
    const int x = screenPos.X;
    const int y = screenPos.Y;
    // The background reaches one pixel beyond the frame on every side.
    canvas->FillRect(x - 1, y - 1, Size.X + 2, Size.Y + 2, background.Red, background.Green, background.Blue,
                     background.Alpha);
    canvas->DrawRect(x, y, Size.X, Size.Y, border.Red, border.Green, border.Blue, border.Alpha);
    if (selected)
        canvas->DrawText(x + TextPosition.X, y + TextPosition.Y, options[selectedIndex].first, text.Red, text.Green,
                         text.Blue, text.Alpha);
}

void DropDown::OnMouseEnter(int x, int y)
{
    hovered = true;
}

void DropDown::OnMouseLeave(int x, int y)
{
    hovered = false;
}

void DropDown::OnMouseClick(int x, int y, int button)
{
    // Placed from the parent window only: a panel the drop-down sits in is not counted.
    const Point windowPosition = ParentWindow ? ParentWindow->Position : Point(0, 0);
    const int count = int(options.size());
    // The pop-up is 5 wider than the box on each side and starts 3 above it. Three options make it
    // 49 high, with buttons at y = 1, 17 and 33, the last ending at 49. It deletes itself after a
    // choice or an exit, so no pointer to it is kept here.
    auto *popup = new DropDownWindow(this, Position + windowPosition - Point(5, 3),
                                     Point(Size.X + 10, ItemHeight * count + 1));
    for (int j = 0; j < count; j++)
    {
        auto *item = new Button(Point(1, ItemHeight * j + 1), Point(popup->Size.X - 2, ItemHeight),
                                options[j].first, "");
        item->Appearance = popup->Appearance;
        if (j > 0)
            item->Appearance.BorderSideTop = 0; // stacked buttons share one line
        // The action carries the text, not the index. Options that share a text but differ in
        // value therefore all lead to the first of them.
        item->SetAction(new DropDownWindow::ItemSelectedAction(popup, options[j].first));
        popup->AddComponent(item);
    }
    popup->ShowIfInactive();
}

void DropDown::AddOption(const Option &option)
{
    if (std::find(options.begin(), options.end(), option) == options.end())
        options.push_back(option);
}

void DropDown::SetOptions(const std::vector<Option> &list)
{
    options = list;
    // The selection is kept by index, not by content: whatever option now stands at that index
    // becomes the selected one.
    if (selectedIndex >= int(options.size()))
        selectedIndex = -1;
    InvalidateLayout();
}

void DropDown::RemoveOption(const std::string &text)
{
    int kept = selectedIndex;
    // Walking backwards keeps the indices still to be visited valid after an erase. Removing A
    // from A, B, A, C with C selected at 3 lowers the index to 2, then to 1, where C now stands.
    // Once the selection itself is removed, -1 stays -1.
    for (int i = int(options.size()) - 1; i >= 0; i--)
    {
        if (options[i].first != text)
            continue;
        if (i == kept)
            kept = -1;
        else if (i < kept)
            kept--;
        options.erase(options.begin() + i);
    }
    selectedIndex = kept;
    InvalidateLayout();
}

void DropDown::Select(int index)
{
    // The index is not checked here, so callers must pass one that lies in the list.
    selectedIndex = index;
    LayoutText(options[index].first);
}

void DropDown::SelectByText(const std::string &text)
{
    for (int i = 0; i < int(options.size()); i++)
        if (options[i].first == text)
            return Select(i);
}

void DropDown::SelectByValue(int value)
{
    for (int i = 0; i < int(options.size()); i++)
        if (options[i].second == value)
            return Select(i);
}

DropDown::Option DropDown::GetOption() const
{
    if (selectedIndex < 0 || selectedIndex >= int(options.size()))
        return {"", -1};
    return options[selectedIndex];
}

void DropDown::SetAction(DropDownAction *newAction)
{
    // Setting the action already held keeps it alive instead of deleting it.
    if (newAction != action)
        delete action;
    action = newAction;
}
} // namespace ui
