/*
 * Checks how command-line words become a map of settings, and how that map and numeric text are
 * read back. Parse hands ParseArguments an argv made from plain words, and With lays a few changes
 * over the defaults to make the expected map. The grammar table compares the two maps whole, so a
 * stray change to another key fails a row as well. The other two tests skip the parsing: they ask
 * ArgumentGiven about maps made by hand and give StringToInt single strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arguments.h"

namespace
{
Arguments Parse(std::vector<std::string> words)
{
    // The program name goes in before the pointers are taken, because inserting into the vector
    // later could move the strings they point to.
    words.insert(words.begin(), "siltbox");
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    // argv has no closing null pointer here, so the count alone marks its end. The pointers hold
    // only while words lives.
    return ParseArguments(int(argv.size()), argv.data());
}

struct GrammarCase
{
    std::vector<std::string> words;
    Arguments expected;
};

// Each key is present even when nothing was given: an empty text stands for that, or "false" for
// kiosk.
const Arguments defaults = {{"scale", ""}, {"proxy", ""}, {"kiosk", "false"},
                            {"open", ""},  {"ddir", ""},  {"sbxsave", ""}};

Arguments With(std::initializer_list<std::pair<const std::string, std::string>> changes)
{
    Arguments result = defaults;
    for (const auto &[key, value] : changes)
        result[key] = value;
    return result;
}
} // namespace

TEST(ParseArguments, GrammarTable)
{
    // Forms match by their beginning, so "kioskmode" sets kiosk while "kios" is too short. In the
    // sbxsave row the words after the address change nothing, so scale and kiosk keep their
    // defaults.
    const std::vector<GrammarCase> cases = {
        {{}, defaults},
        {{"scale:2", "kiosk"}, With({{"scale", "2"}, {"kiosk", "true"}})},
        {{"scale:"}, defaults},
        {{"kioskmode"}, With({{"kiosk", "true"}})},
        {{"kios"}, defaults},
        {{"proxy:host:8080"}, With({{"proxy", "host:8080"}})},
        {{"proxy:false"}, With({{"proxy", "false"}})},
        // "scale:" is tried before "proxy:", so a scale value may hold anything.
        {{"scale:proxy:x"}, With({{"scale", "proxy:x"}})},
        {{"open", "a.sbx", "ddir", "/tmp/d"}, With({{"open", "a.sbx"}, {"ddir", "/tmp/d"}})},
        {{"open"}, defaults},
        {{"ddir"}, defaults},
        {{"sbxsave"}, defaults},
        // The word after "open" is its path even when it looks like a form.
        {{"open", "scale:2"}, With({{"open", "scale:2"}})},
        {{"sbxsave", "sbx://save/1", "scale:2", "kiosk"}, With({{"sbxsave", "sbx://save/1"}})},
        {{"scale:1", "unknown", "scale:2"}, With({{"scale", "2"}})},
        {{"ddir", "a", "ddir", "b"}, With({{"ddir", "b"}})},
        {{"Scale:2", "--kiosk", "opens", "x"}, defaults},
    };
    for (const GrammarCase &c : cases)
    {
        std::string line;
        for (const std::string &word : c.words)
            line += word + " ";
        EXPECT_EQ(Parse(c.words), c.expected) << line;
    }
}

TEST(ParseArguments, GivenRules)
{
    // For kiosk only "true" counts as given, so "yes" does not, although it is not empty.
    const Arguments arguments = With({{"scale", "2"}, {"kiosk", "yes"}});
    EXPECT_TRUE(ArgumentGiven(arguments, "scale"));
    EXPECT_FALSE(ArgumentGiven(arguments, "proxy"));
    EXPECT_FALSE(ArgumentGiven(arguments, "kiosk"));
    EXPECT_TRUE(ArgumentGiven(With({{"kiosk", "true"}}), "kiosk"));
    EXPECT_FALSE(ArgumentGiven(arguments, "no such key"));
}

TEST(StringToInt, ReadsLikeAStream)
{
    // Reading stops at the first character that cannot continue the number: "2.5" gives 2. A
    // number outside the int range gives 0, not the nearest limit.
    const std::vector<std::pair<std::string, int>> cases = {
        {"12", 12},          {"  7", 7},        {"12abc", 12},        {"-3", -3},    {"+4", 4},
        {"", 0},             {"abc", 0},        {"x12", 0},           {"2.5", 2},    {"\t\n9", 9},
        {"2147483647", 2147483647},             {"2147483648", 0},    {"-2147483649", 0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(StringToInt(text), value) << '"' << text << '"';
}
