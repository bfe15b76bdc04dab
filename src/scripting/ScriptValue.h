// The small tagged values of the prefix command language: every word of a console line
// evaluates to one, commands take and return them, and the first value of a line is its
// result text.
#pragma once

#include <string>
#include <utility>
#include <variant>

// The kind of a value; Function is only ever a word class (a command name).
enum ScriptValueKind : int
{
    TypeNumber = 0,
    TypeFloat = 1,
    TypePoint = 2,
    TypeString = 3,
    TypeNull = 4,
    TypeFunction = 5,
};

// "Number" .. "Function"; "Unknown" for any other number.
std::string ScriptValueKindName(int kind);

class ScriptValue
{
public:
    // The raw form: a kind with an integer payload, used for Null.
    ScriptValue(ScriptValueKind kind, int payload);
    explicit ScriptValue(int number);
    explicit ScriptValue(float number);
    explicit ScriptValue(const std::string &text);
    ScriptValue(int x, int y);

    ScriptValueKind GetKind() const { return kind; }
    // Each assumes the matching kind; callers convert first.
    int GetNumber() const;
    float GetFloat() const;
    std::string GetString() const;
    std::pair<int, int> GetPoint() const;

    // A new value of the asked kind, or InvalidConversionException.
    ScriptValue ToNumber() const;
    ScriptValue ToFloat() const;
    ScriptValue ToPoint() const;
    ScriptValue ToString() const;

private:
    ScriptValueKind kind;
    // The value owns its payload outright, so copies never share a string or a point.
    std::variant<int, float, std::pair<int, int>, std::string> payload;
};
