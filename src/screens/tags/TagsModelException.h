// Thrown by the tag editor's model when the server refuses a change.
#pragma once

#include <string>

class TagsModelException
{
public:
    explicit TagsModelException(std::string message) : message(std::move(message)) {}
    const char *what() const noexcept { return message.c_str(); }

    std::string message;
};
