// The element search: a small centred window with a search box over a grid of tool
// buttons. Typing lists the tools whose name holds the text (exact names, then prefixes,
// then substrings); clicking a result puts it into the slot of the mouse button used,
// or with ctrl+shift adds it to the favourites, or with ctrl+alt makes an element the
// replace-mode element. Return takes the first result. Every way out only sets exit,
// and the window closes itself on the next tick.
#pragma once

#include <string>
#include <vector>

#include "WindowActivity.h"

class GameController;
class Tool;
class ToolButton;
namespace ui
{
class Textbox;
} // namespace ui

class ElementSearchActivity : public WindowActivity
{
public:
    static constexpr int Width = 236;
    static constexpr int Height = 302;

    // Runs ToolSelected with the slot its button was released with.
    class ToolAction;

    // Neither the controller nor the tools are owned; the list is copied.
    ElementSearchActivity(GameController *gameController, std::vector<Tool *> tools);
    ~ElementSearchActivity() override;

    // Replaces the result buttons with the tools matching the query.
    void SearchTools(std::string query);
    // Applies the chosen tool to the slot (or the favourites, or the replace slot, by the
    // modifiers held), then asks to close.
    void ToolSelected(int selection, Tool *tool);

    void OnTick(float dt) override;
    void OnDraw() override;
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    Tool *firstResult = nullptr; // not owned
    GameController *gameController;
    std::vector<Tool *> tools;
    ui::Textbox *searchField;
    std::vector<ToolButton *> toolButtons; // components of the window
    // Held while this window has the keyboard; one held before it opened counts as not held.
    bool shiftPressed = false;
    bool ctrlPressed = false;
    bool altPressed = false;
    bool exit = false;
};
