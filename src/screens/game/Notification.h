// An entry of the game window's notification list: a message shown on a button, and
// what pressing it does. The game model owns the entries in its list.
#pragma once

#include <string>

class Notification
{
public:
    explicit Notification(std::string message) : Message(std::move(message)) {}
    virtual ~Notification() = default;

    // What happens when the user presses the notification; nothing in the base.
    virtual void Action() {}

    std::string Message;
};
