// The login window: user name and password boxes, "Sign in" (also Return) and "Sign Out",
// and a status label under the boxes; the window grows a little every frame towards the
// height the status needs, its buttons following the bottom edge.
#pragma once

#include "ui/Window.h"

class LoginController;
class LoginModel;
namespace ui
{
class Button;
class Label;
class Textbox;
} // namespace ui

class LoginView : public ui::Window
{
public:
    static constexpr int Width = 200;
    static constexpr int Height = 87;

    class LoginAction;
    class CancelAction;

    LoginView();
    ~LoginView() override;

    void AttachController(LoginController *controller) { c = controller; }
    void NotifyStatusChanged(LoginModel *sender);

    // Grows towards targetSize and keeps the buttons at the bottom.
    void OnTick(float dt) override;
    void OnDraw() override;
    // Escape or a press outside only closes the window: the user stays as it was.
    void OnTryExit(ExitCause cause) override;
    // Tab alternates the two boxes.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    LoginController *c = nullptr;
    ui::Button *loginButton;
    ui::Button *cancelButton;
    ui::Label *titleLabel;
    ui::Label *infoLabel;
    ui::Textbox *usernameField;
    ui::Textbox *passwordField;
    ui::Point targetSize;
};
