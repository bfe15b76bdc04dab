// The console's colouring of a typed line: prefix-language lines go to that language's
// interpreter; Lua lines go through a small tokenizer that knows Lua's lexical classes
// (names and keywords, numbers, strings, comments, braces and "..."). Only what is
// drawn carries the escapes; the line that runs is never changed.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/TextEscapes.h"
#include "scripting/LuaScriptInterface.h"
#include "scripting/SBXScriptInterface.h"

namespace
{
// A TEXT_RGB escape; no colour uses a zero byte, since that would end the text.
struct TokenColour
{
    unsigned char red, green, blue;
};
constexpr TokenColour KeywordColour{181, 137, 1};
constexpr TokenColour LiteralColour{203, 75, 22}; // false, nil, true and the braces
constexpr TokenColour NumberColour{211, 54, 130};
constexpr TokenColour StringColour{220, 50, 47};
constexpr TokenColour CommentColour{133, 153, 1};
constexpr TokenColour NameColour{42, 161, 152}; // other names and "..."

constexpr std::array<std::string_view, 18> Keywords{
    "and", "break", "do", "else", "elseif", "end", "for", "function", "if",
    "in", "local", "not", "or", "repeat", "return", "then", "until", "while",
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

class LuaLineTokenizer
{
public:
    explicit LuaLineTokenizer(const std::string &text) : text(text) {}

    std::string Run()
    {
        while (position < text.size())
            Step();
        return output;
    }

private:
    char At(std::size_t index) const { return index < text.size() ? text[index] : '\0'; }

    void Step()
    {
        const std::size_t start = position;
        const char c = text[position];
        if (IsLetter(c))
        {
            while (IsLetter(At(position)) || IsDigit(At(position)))
                position++;
            std::string_view name(text.data() + start, position - start);
            Token(start, NameClass(name));
        }
        else if (IsDigit(c) || (c == '.' && IsDigit(At(position + 1))))
        {
            SkipNumber();
            Token(start, NumberColour);
        }
        else if (c == '"' || c == '\'')
        {
            SkipQuoted(c);
            Token(start, StringColour);
        }
        else if (c == '[' && (At(position + 1) == '[' || At(position + 1) == '='))
        {
            SkipLongBracket();
            Token(start, StringColour);
        }
        else if (c == '-' && At(position + 1) == '-')
        {
            position += 2;
            if (At(position) == '[')
                SkipLongBracket();
            else
                while (position < text.size() && text[position] != '\n')
                    position++;
            Token(start, CommentColour);
        }
        else if (c == '{' || c == '}')
        {
            position++;
            TokenWithoutReset(start, LiteralColour);
        }
        else if (c == '.' && At(position + 1) == '.' && At(position + 2) == '.')
        {
            position += 3;
            TokenWithoutReset(start, NameColour);
        }
        else
        {
            output += c;
            position++;
        }
    }

    static TokenColour NameClass(std::string_view name)
    {
        for (std::string_view keyword : Keywords)
            if (name == keyword)
                return KeywordColour;
        if (name == "false" || name == "nil" || name == "true")
            return LiteralColour;
        return NameColour;
    }

    // From a digit or a point before a digit: hexadecimal after "0x"; else digits with
    // at most one point, then "e" with an optional sign and its digits.
    void SkipNumber()
    {
        if (text[position] == '0' && At(position + 1) == 'x')
        {
            position += 2;
            while (IsHexDigit(At(position)))
                position++;
            return;
        }
        bool point = false;
        while (IsDigit(At(position)) || (At(position) == '.' && !point))
        {
            point = point || text[position] == '.';
            position++;
        }
        if (At(position) != 'e')
            return;
        position++;
        if (At(position) == '+' || At(position) == '-')
            position++;
        while (IsDigit(At(position)))
            position++;
    }

    // To the next unescaped equal quote, inclusive, or to the end.
    void SkipQuoted(char quote)
    {
        position++;
        while (position < text.size())
        {
            const char c = text[position++];
            if (c == '\\')
                position++;
            else if (c == quote)
                break;
        }
        if (position > text.size())
            position = text.size();
    }

    // From a "[": its level is the count of "=" after it; it ends at the first "]"
    // followed by that many "=" and a "]", inclusive, or at the end.
    void SkipLongBracket()
    {
        position++;
        std::size_t level = 0;
        while (At(position) == '=')
        {
            level++;
            position++;
        }
        if (At(position) == '[')
            position++;
        const std::string closing = "]" + std::string(level, '=') + "]";
        const std::size_t end = text.find(closing, position);
        position = end == std::string::npos ? text.size() : end + closing.size();
    }

    void Colour(TokenColour colour)
    {
        output += TEXT_RGB;
        output += char(colour.red);
        output += char(colour.green);
        output += char(colour.blue);
    }

    // The token from start to the position in its colour, then back to white.
    void Token(std::size_t start, TokenColour colour)
    {
        Colour(colour);
        output.append(text, start, position - start);
        output += TEXT_COLOUR;
        output += TEXT_WHITE;
    }

    // Braces and "..." leave their colour on for the bytes that follow.
    void TokenWithoutReset(std::size_t start, TokenColour colour)
    {
        Colour(colour);
        output.append(text, start, position - start);
    }

    const std::string &text;
    std::size_t position = 0;
    std::string output;
};
} // namespace

std::string LuaScriptInterface::FormatCommand(std::string command)
{
    if (!command.empty() && command[0] == '!')
        return "!" + legacyInterpreter->FormatCommand(command.substr(1));
    return LuaLineTokenizer(command).Run();
}
