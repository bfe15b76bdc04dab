// Raised by the game model when an action it runs for the user fails; the message is
// shown to the user as it stands.
#pragma once

#include <exception>
#include <string>

class GameModelException : public std::exception
{
public:
    std::string message;

    explicit GameModelException(std::string message) : message(std::move(message)) {}
    ~GameModelException() override = default;
    const char *what() const noexcept override { return message.c_str(); }
};
