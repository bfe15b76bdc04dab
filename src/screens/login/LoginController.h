// The login screen's controller: owns the model and the window. Signing in successfully
// or "Sign Out" ends the screen through Exit, which hands the model's user (the empty
// user after "Sign Out") to the Client; the owner deletes the controller once HasExited.
#pragma once

#include <string>

class ControllerCallback;
class LoginModel;
class LoginView;

class LoginController
{
public:
    // The callback is owned and may be null. The caller shows the view.
    explicit LoginController(ControllerCallback *callback = nullptr);
    // Closes the window when it is showing, then deletes the model, the window and the callback.
    virtual ~LoginController();
    LoginController(const LoginController &) = delete;
    LoginController &operator=(const LoginController &) = delete;

    void Login(std::string username, std::string password);
    void Exit();
    LoginView *GetView() const { return loginView; }
    LoginModel *GetModel() const { return loginModel; }

    bool HasExited = false;

private:
    LoginView *loginView;
    LoginModel *loginModel;
    ControllerCallback *callback;
};
