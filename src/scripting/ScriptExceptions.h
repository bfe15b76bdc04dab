// The failures of the prefix command language: the interpreter catches GeneralException
// and shows its message.
#pragma once

#include <string>

#include "scripting/ScriptValue.h"

class GeneralException
{
public:
    explicit GeneralException(std::string message) : message(std::move(message)) {}
    std::string GetMessage() const { return message; }

private:
    std::string message;
};

// "Invalid conversion from <from> to <to>".
class InvalidConversionException : public GeneralException
{
public:
    InvalidConversionException(int from, int to)
        : GeneralException("Invalid conversion from " + ScriptValueKindName(from) + " to " +
                           ScriptValueKindName(to))
    {
    }
};
