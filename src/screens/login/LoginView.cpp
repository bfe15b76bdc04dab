/*
 * Shows the login form and animates its height. A press on "Sign in" goes through the controller
 * to the model, whose status texts come back through NotifyStatusChanged; that sets a target
 * height, and OnTick moves the real height there over several frames. The controller must be
 * attached before a button is pressed, because both button actions and a successful login call it.
 */
#include "screens/login/LoginView.h"

#include "client/Client.h"
#include "common/Numeric.h"
#include "graphics/Canvas.h"
#include "screens/login/LoginController.h"
#include "screens/login/LoginModel.h"
#include "ui/Button.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

namespace
{
constexpr int IconUser = 20;
constexpr int IconPassword = 21;

// One frame's step of a size towards its target: a fifth of the way, at least one pixel.
int StepTowards(int size, int target)
{
    // The division drops the fraction, so a gap below 5 gives a step of 0 and the sign supplies
    // the last single pixels. From 87 to 105 the gap of 18 gives 3, so the next height is 90.
    // Callers skip the call once the sizes are equal.
    const int step = (target - size) / 5;
    return size + (step != 0 ? step : FloatSign(float(target - size)));
}
} // namespace

// Reads both boxes at the moment of the press, so the texts are not kept anywhere in the window.
class LoginView::LoginAction : public ui::ButtonAction
{
public:
    explicit LoginAction(LoginView *view) : v(view) {}
    void ActionCallback(ui::Button *) override { v->c->Login(v->usernameField->GetText(), v->passwordField->GetText()); }

private:
    LoginView *v;
};

// Leaves without a login attempt; the controller then passes on whatever user the model holds.
class LoginView::CancelAction : public ui::ButtonAction
{
public:
    explicit CancelAction(LoginView *view) : v(view) {}
    void ActionCallback(ui::Button *) override { v->c->Exit(); }

private:
    LoginView *v;
};

LoginView::LoginView() : ui::Window(ui::Point(-1, -1), ui::Point(Width, Height)), targetSize(Width, Height)
{
    loginButton = new ui::Button(ui::Point(100, 70), ui::Point(100, 17), "Sign in", "");
    loginButton->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
    loginButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    loginButton->Appearance.TextNormal = ui::Colour(255, 255, 50, 255);
    loginButton->SetAction(new LoginAction(this));
    AddComponent(loginButton);
    OkayButton = loginButton;

    cancelButton = new ui::Button(ui::Point(0, 70), ui::Point(101, 17), "Sign Out", "");
    cancelButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    cancelButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    cancelButton->SetAction(new CancelAction(this));
    AddComponent(cancelButton);

    titleLabel = new ui::Label(ui::Point(4, 5), ui::Point(184, 16), "Server login");
    titleLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    titleLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    AddComponent(titleLabel);

    // Starts hidden because it lies at height 67, where the buttons of the unextended window are
    // (70); it is shown once there is a text, and the window then grows to move the buttons below
    // it.
    infoLabel = new ui::Label(ui::Point(8, 67), ui::Point(184, 16), "");
    infoLabel->SetMultiline(true);
    infoLabel->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    infoLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    infoLabel->Visible = false;
    AddComponent(infoLabel);

    // Filled in with the name of the user the Client currently has, while the password box starts
    // empty.
    usernameField = new ui::Textbox(ui::Point(8, 25), ui::Point(184, 17), Client::Instance().GetAuthUser().Username,
                                    "[username]");
    usernameField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    usernameField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    usernameField->Appearance.Icon = IconUser;
    usernameField->InvalidateLayout();
    AddComponent(usernameField);
    FocusComponent(usernameField);

    passwordField = new ui::Textbox(ui::Point(8, 46), ui::Point(184, 17), "", "[password]");
    passwordField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    passwordField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    passwordField->Appearance.Icon = IconPassword;
    passwordField->SetMasked(true);
    passwordField->InvalidateLayout();
    AddComponent(passwordField);
}

LoginView::~LoginView() = default;

void LoginView::NotifyStatusChanged(LoginModel *sender)
{
    // A second status replaces the first rather than adding to the height.
    if (infoLabel->Visible)
        targetSize.Y = Height;
    // The order matters: the label is fitted to the new text first, as its height is added to the
    // target below. A label 16 high gives 87 + 16 + 2 = 105, which puts the buttons at 88, under
    // the label's end at 83.
    infoLabel->SetText(sender->GetStatusText());
    infoLabel->FitHeightToText();
    if (!sender->GetStatusText().empty())
    {
        targetSize.Y += infoLabel->Size.Y + 2;
        infoLabel->Visible = true;
    }
    // Comes last, since Exit closes the window and runs the controller's callback.
    if (sender->GetStatus())
        c->Exit();
}

void LoginView::OnTick(float)
{
    if (Size.X != targetSize.X)
        Size.X = StepTowards(Size.X, targetSize.X);
    if (Size.Y != targetSize.Y)
        Size.Y = StepTowards(Size.Y, targetSize.Y);
    // The buttons are 17 high, so this keeps them flush with the bottom edge on each frame of the
    // growth; at the initial height of 87 it gives the 70 they were built with.
    loginButton->Position.Y = Size.Y - 17;
    cancelButton->Position.Y = Size.Y - 17;
}

void LoginView::OnDraw()
{
    Canvas *canvas = GetCanvas();
    canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
    canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
}

void LoginView::OnTryExit(ExitCause)
{
    CloseIfActive();
}

void LoginView::OnKeyPress(int key, std::uint16_t, bool, bool, bool)
{
    if (key != KeyTab)
        return;
    // When neither box has the focus, Tab goes to the user name.
    if (IsFocused(usernameField))
        FocusComponent(passwordField);
    else
        FocusComponent(usernameField);
}
