/*
 * Ties the login window to its model: the window's buttons call in here, and the model reports
 * back to the window directly.
 */
#include "screens/login/LoginController.h"

#include <utility>

#include "client/Client.h"
#include "screens/ControllerCallback.h"
#include "screens/login/LoginModel.h"
#include "screens/login/LoginView.h"

LoginController::LoginController(ControllerCallback *callback)
    : loginView(new LoginView()), loginModel(new LoginModel()), callback(callback)
{
    loginView->AttachController(this);
    loginModel->AddObserver(loginView);
}

LoginController::~LoginController()
{
    loginView->CloseIfActive();
    delete loginModel;
    delete loginView;
    delete callback;
}

void LoginController::Login(std::string username, std::string password)
{
    loginModel->Login(std::move(username), std::move(password));
}

void LoginController::Exit()
{
    loginView->CloseIfActive();
    Client::Instance().SetAuthUser(loginModel->GetUser());
    if (callback)
        callback->ControllerExit();
    // A successful login reaches this from inside the model's notification loop, so Exit must not
    // delete anything; the owner does that later.
    HasExited = true;
}
