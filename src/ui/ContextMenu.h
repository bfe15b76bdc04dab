// The small pop-up menu of a component: a window of its own, shown above the current
// window, with one button per item. Choosing an item closes the menu and hands the
// item's ID back to the component (Component::OnContextMenuItem); a press outside
// closes it without a choice. Escape does not close it.
//
// The menu belongs to its source component (Component::Menu); its items stay between
// showings, its buttons are rebuilt by every Show.
#pragma once

#include <vector>

#include "ui/Appearance.h"
#include "ui/ButtonAction.h"
#include "ui/ContextMenuItem.h"
#include "ui/Window.h"

namespace ui
{
class Component;

class ContextMenu : public Window, public ButtonAction
{
public:
    // Chooses one item of the menu when its button fires.
    class ItemSelectedAction : public ButtonAction
    {
    public:
        ItemSelectedAction(ContextMenu *menu, int item) : menu(menu), item(item) {}
        void ActionCallback(Button *sender) override;

    private:
        ContextMenu *menu;
        int item;
    };

    std::vector<Button *> buttons; // of the last showing; components of the menu window
    std::vector<ContextMenuItem> items; // in display order
    Component *source; // the owner, not owned
    ui::Appearance Appearance; // the source's, without its texture

    explicit ContextMenu(Component *source);
    ~ContextMenu() override;

    // The menu's grey background and a frame in the appearance's BackgroundNormal.
    void OnDraw() override;
    // A press not strictly inside the menu closes it.
    void OnMouseDown(int x, int y, int button) override;

    // Closes the menu, stops the rest of the event, then tells the source.
    virtual void ItemChosen(Button *sender, int item);
    virtual void AddItem(ContextMenuItem item);
    // The first item with that ID goes; nothing when none has it.
    virtual void RemoveItem(int id);
    // The text of the first item with that ID; nothing when none has it.
    virtual void SetItemText(int id, std::string text);
    // Rebuilds the buttons and shows the menu near (x, y), frame coordinates, kept
    // inside the screen.
    virtual void Show(int x, int y);
};
} // namespace ui
