// What the preview model throws when a server call it makes on the user's behalf fails.
#pragma once

#include <exception>
#include <string>

class PreviewModelException : public std::exception
{
public:
    explicit PreviewModelException(std::string message) : message(std::move(message)) {}
    ~PreviewModelException() override = default;
    const char *what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};
