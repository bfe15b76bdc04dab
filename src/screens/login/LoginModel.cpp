/*
 * Turns a login attempt into status texts, sending each to the observers as soon as it is set.
 */
#include "screens/login/LoginModel.h"

#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "screens/login/LoginView.h"

void LoginModel::Login(std::string username, std::string password)
{
    if (username.find('@') != std::string::npos)
    {
        statusText = "Use your Siltbox account to log in, not your email. If you don't have a Siltbox account, "
                     "you can create one at https://" +
                     SaveServerHost + "/Register.html";
        NotifyStatusChanged();
        return;
    }
    statusText = "Logging in...";
    NotifyStatusChanged();
    // Zero means success. Both fields are set before the last notification because the window
    // reads loginStatus there and leaves the screen when it is true.
    if (Client::Instance().Login(username, password, currentUser) == 0)
    {
        statusText = "Logged in";
        loginStatus = true;
    }
    else
        statusText = Client::Instance().GetLastError();
    NotifyStatusChanged();
}

void LoginModel::NotifyStatusChanged()
{
    for (LoginView *observer : observers)
        observer->NotifyStatusChanged(this);
}
