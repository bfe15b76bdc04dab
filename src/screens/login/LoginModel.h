// The login screen's model: the status text shown to the user, whether a login in this
// window succeeded, and the user that login obtained (the empty user until then).
#pragma once

#include <string>
#include <vector>

#include "client/User.h"

class LoginView;

class LoginModel
{
public:
    virtual ~LoginModel() = default;

    // Refuses an e-mail address with a hint, else logs in (blocking) and reports the
    // outcome; the observers hear of the status before and after the request.
    void Login(std::string username, std::string password);

    std::string GetStatusText() const { return statusText; }
    bool GetStatus() const { return loginStatus; }
    User GetUser() const { return currentUser; }
    void AddObserver(LoginView *observer) { observers.push_back(observer); }

private:
    void NotifyStatusChanged();

    std::vector<LoginView *> observers;
    std::string statusText;
    bool loginStatus = false;
    User currentUser;
};
