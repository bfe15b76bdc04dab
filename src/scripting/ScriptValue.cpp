/*
 * Holds the command language's values as a kind plus a variant payload. The Get methods read the
 * payload and give zero or empty text when it holds another type, while the To methods go by the
 * kind and throw InvalidConversionException where no conversion exists. Callers therefore convert
 * first and read second, as in ToNumber().GetNumber().
 */
#include "scripting/ScriptValue.h"

#include <sstream>

#include "scripting/ScriptExceptions.h"

std::string ScriptValueKindName(int kind)
{
    // Indexed by kind, so the order must follow the enumeration, with Function last.
    static const char *const names[] = {"Number", "Float", "Point", "String", "Null", "Function"};
    if (kind < 0 || kind > TypeFunction)
        return "Unknown";
    return names[kind];
}

// Lets a kind without data of its own, such as Null, carry an int payload.
ScriptValue::ScriptValue(ScriptValueKind kind, int payload) : kind(kind), payload(payload) {}

ScriptValue::ScriptValue(int number) : kind(TypeNumber), payload(number) {}

ScriptValue::ScriptValue(float number) : kind(TypeFloat), payload(number) {}

ScriptValue::ScriptValue(const std::string &text) : kind(TypeString), payload(text) {}

ScriptValue::ScriptValue(int x, int y) : kind(TypePoint), payload(std::make_pair(x, y)) {}

int ScriptValue::GetNumber() const
{
    const int *number = std::get_if<int>(&payload);
    return number ? *number : 0;
}

float ScriptValue::GetFloat() const
{
    const float *number = std::get_if<float>(&payload);
    return number ? *number : 0.0f;
}

std::string ScriptValue::GetString() const
{
    const std::string *text = std::get_if<std::string>(&payload);
    return text ? *text : std::string();
}

std::pair<int, int> ScriptValue::GetPoint() const
{
    const std::pair<int, int> *point = std::get_if<std::pair<int, int>>(&payload);
    return point ? *point : std::pair<int, int>(0, 0);
}

ScriptValue ScriptValue::ToNumber() const
{
    if (kind == TypeNumber)
        return ScriptValue(GetNumber());
    // The fraction is cut towards zero: 2.9 gives 2, -2.9 gives -2.
    if (kind == TypeFloat)
        return ScriptValue(static_cast<int>(GetFloat()));
    throw InvalidConversionException(kind, TypeNumber);
}

ScriptValue ScriptValue::ToFloat() const
{
    if (kind == TypeNumber)
        return ScriptValue(static_cast<float>(GetNumber()));
    if (kind == TypeFloat)
        return ScriptValue(GetFloat());
    throw InvalidConversionException(kind, TypeFloat);
}

ScriptValue ScriptValue::ToPoint() const
{
    if (kind == TypePoint)
        return *this;
    if (kind == TypeString)
    {
        std::istringstream in(GetString());
        int x, y;
        char comma;
        // Signed coordinates such as "10,-5" are read here. Text after the second number is not
        // examined.
        if (in >> x >> comma >> y && comma == ',')
            return ScriptValue(x, y);
    }
    throw InvalidConversionException(kind, TypePoint);
}

ScriptValue ScriptValue::ToString() const
{
    switch (kind)
    {
    case TypeNumber:
        return ScriptValue(std::to_string(GetNumber()));
    case TypePoint:
        return ScriptValue(std::to_string(GetPoint().first) + "," + std::to_string(GetPoint().second));
    case TypeString:
        return *this;
    // Float, Null and Function have no text form.
    default:
        throw InvalidConversionException(kind, TypeString);
    }
}
