// The exception by which every save reader reports a bad or unusable save.
#pragma once

#include <exception>
#include <string>
#include <utility>

class ParseException : public std::exception
{
public:
    // Result codes.
    static constexpr int Corrupt = 1;      // data corrupt or not a save
    static constexpr int NewerVersion = 2; // the save needs a newer program
    static constexpr int OutOfRange = 3;   // dimensions or size out of range
    static constexpr int OutOfMemory = 4;  // no memory to read the save

    ParseException(int result, std::string message) : message(std::move(message)), result(result) {}
    ~ParseException() override = default;

    const char *what() const noexcept override { return message.c_str(); }

    std::string message;
    int result;
};
