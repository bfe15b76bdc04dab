// A malformed rich-label source; the message says what was wrong.
#pragma once

#include <exception>
#include <string>
#include <utility>

class RichTextParseException : public std::exception
{
public:
    std::string message;

    explicit RichTextParseException(std::string message) : message(std::move(message)) {}
    const char *what() const noexcept override { return message.c_str(); }
};
