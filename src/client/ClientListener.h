// The interface of everything that hears the Client's news: a newer version, a changed
// login, the message of the day and server notifications. Every notification is empty
// by default, so a listener overrides only what it needs.
#pragma once

#include <string>
#include <utility>

class Client;

class ClientListener
{
public:
    virtual ~ClientListener() = default;

    virtual void NotifyUpdateAvailable(Client *sender) {}
    virtual void NotifyAuthUserChanged(Client *sender) {}
    virtual void NotifyMessageOfTheDay(Client *sender) {}
    // first: the notification's text; second: its link.
    virtual void NotifyNewNotification(Client *sender, std::pair<std::string, std::string> notification) {}
};
