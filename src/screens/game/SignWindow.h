// The sign tool's dialogue for one sign, new (signID −1) or existing. An existing sign
// is edited in place as the user types; Move drags it with the pointer until the next
// press; Delete removes it; OK stores the text, place and pointer direction. While it
// is open every sign is drawn over the game screen's picture. Owns itself.
#pragma once

#include <cstdint>

#include "common/Point.h"
#include "ui/Window.h"

class SignTool;
class Simulation;
struct Sign;

namespace ui
{
class DropDown;
class Textbox;
} // namespace ui

class SignWindow : public ui::Window
{
public:
    SignWindow(SignTool *tool, Simulation *sim, int signID, ui::Point position);

    void DispatchDraw() override;
    void DispatchMouseMove(int x, int y, int dx, int dy) override;
    void DispatchMouseDown(int x, int y, int button) override;
    void DispatchMouseUp(int x, int y, int button) override;
    void DispatchMouseWheel(int x, int y, int d) override;
    void DispatchKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    void DispatchKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    void OnDraw() override;
    void OnTryExit(ExitCause cause) override;

    void SignTextAction();
    void MoveAction();
    void DeleteAction();
    void OkayAction();

    // The maximum length of a sign's text typed here.
    static constexpr int TextLimit = 45;

    ui::DropDown *justification;
    ui::Textbox *textField;
    SignTool *tool;            // not owned
    Sign *movingSign = nullptr; // the sign being moved, null before the first move
    bool signMoving = false;
    Simulation *sim;           // not owned
    int signID;
    ui::Point signPosition;

private:
    // The edited sign, or null for a new one (or one a script has removed meanwhile).
    Sign *EditedSign();
    int SelectedJustification() const;
};
