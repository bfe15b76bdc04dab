// The console's colouring of typed lines by the game's Lua interpreter.
#include <gtest/gtest.h>

#include <string>

#include "scripting/LuaControllerFixture.h"

namespace
{
// The four-byte escapes of the token classes and the reset after a token.
const std::string Keyword = "\x0F\xB5\x89\x01";
const std::string Literal = "\x0F\xCB\x4B\x16";
const std::string Number = "\x0F\xD3\x36\x82";
const std::string String = "\x0F\xDC\x32\x2F";
const std::string Comment = "\x0F\x85\x99\x01";
const std::string Name = "\x0F\x2A\xA1\x98";
const std::string Reset = "\x08w";
} // namespace

using LuaCommandFormatTest = LuaControllerTest;

TEST_F(LuaCommandFormatTest, LinesAndTheirFormattedBytes)
{
    const struct
    {
        const char *line;
        std::string formatted;
    } cases[] = {
        {"local x = 10 -- c",
         Keyword + "local" + Reset + " " + Name + "x" + Reset + " = " + Number + "10" + Reset + " " + Comment + "-- c" +
             Reset},
        {"", ""},
        // Keywords and literals match whole names, case-sensitively.
        {"ends", Name + "ends" + Reset},
        {"End", Name + "End" + Reset},
        {"end", Keyword + "end" + Reset},
        {"nil true False", Literal + "nil" + Reset + " " + Literal + "true" + Reset + " " + Name + "False" + Reset},
        {"_a1 b_2", Name + "_a1" + Reset + " " + Name + "b_2" + Reset},
        // No reset after a brace: the blank keeps its colour until the name's reset.
        {"{ a", Literal + "{" + " " + Name + "a" + Reset},
        {"}", Literal + "}"},
        // Numbers.
        {"1.2.3", Number + "1.2" + Reset + Number + ".3" + Reset},
        {"0x1G", Number + "0x1" + Reset + Name + "G" + Reset},
        {"0xfF+0x", Number + "0xfF" + Reset + "+" + Number + "0x" + Reset},
        {"1e", Number + "1e" + Reset},
        {"1E", Number + "1" + Reset + Name + "E" + Reset},
        {"2.5e-3", Number + "2.5e-3" + Reset},
        {"3e+", Number + "3e+" + Reset},
        {".5 . 5", Number + ".5" + Reset + " . " + Number + "5" + Reset},
        {"a..1", Name + "a" + Reset + "." + Number + ".1" + Reset},
        // Strings, quoted and long.
        {"print('abc", Name + "print" + Reset + "(" + String + "'abc" + Reset},
        {"'a\\'b\"' x", String + "'a\\'b\"'" + Reset + " " + Name + "x" + Reset},
        {"\"a\\", String + "\"a\\" + Reset},
        {"[=[x]]y]=].", String + "[=[x]]y]=]" + Reset + "."},
        {"[[open", String + "[[open" + Reset},
        {"a[1]", Name + "a" + Reset + "[" + Number + "1" + Reset + "]"},
        // Comments, short and long.
        {"--[==[ x ]=] y", Comment + "--[==[ x ]=] y" + Reset},
        {"--[[c]] z", Comment + "--[[c]]" + Reset + " " + Name + "z" + Reset},
        {"-- one\nx", Comment + "-- one" + Reset + "\n" + Name + "x" + Reset},
        {"a - -b", Name + "a" + Reset + " - -" + Name + "b" + Reset},
        // "..." keeps its colour on, like a brace.
        {"...", Name + "..."},
        {"f(...)", Name + "f" + Reset + "(" + Name + "...)"},
        {"\xC3\xA9=#t", "\xC3\xA9=#" + Name + "t" + Reset},
        // The prefix command language colours its own lines, behind the "!".
        {"!set temp all 100C", "!\x08tset \x08gtemp \x08gall \x08g100C "},
        {"!42", "!\x08o42 "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lua->FormatCommand(c.line), c.formatted) << "line: " << c.line;
}
