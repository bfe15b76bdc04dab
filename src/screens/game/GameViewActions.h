// The game window's actions that outlive its constructor: the menu buttons, the tool
// strip's buttons and the quick options with the listener that keeps each option's
// button in step with its setting.
#pragma once

#include "screens/game/GameView.h"
#include "screens/game/QuickOption.h"
#include "ui/ButtonAction.h"

class Tool;

// A menu button: the decoration menu opens on a click, every other menu as soon as the
// pointer rests on its button (at the next move, unless a press is under way).
class GameView::MenuAction : public ui::ButtonAction
{
public:
    MenuAction(GameView *view, int menuID, bool needsClick) : v(view), menuID(menuID), needsClick(needsClick) {}
    void ActionCallback(ui::Button *sender) override;
    void MouseEnterCallback(ui::Button *sender) override;

    GameView *v;
    int menuID;
    bool needsClick;
};

// A tool button: selects its tool into the slot the button reports; ctrl+shift clicks
// edit the favourites and ctrl+alt puts an element into the replace slot.
class GameView::ToolAction : public ui::ButtonAction
{
public:
    ToolAction(GameView *view, Tool *tool) : v(view), tool(tool) {}
    void ActionCallback(ui::Button *sender) override;

    GameView *v;
    Tool *tool;
};

// A quick-option button: performs the option, then tells the option's listeners.
class GameView::OptionAction : public ui::ButtonAction
{
public:
    explicit OptionAction(QuickOption *option) : option(option) {}
    void ActionCallback(ui::Button *sender) override;

    QuickOption *option;
};

// Shows a toggle option's state on its button; the option owns the listener.
class GameView::OptionListener : public QuickOptionListener
{
public:
    explicit OptionListener(ui::Button *button) : button(button) {}
    void OnValueChanged(QuickOption *option) override;

    ui::Button *button;
};
