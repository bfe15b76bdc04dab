/*
 * Fills a string table from the command line and offers the helpers that read values back out of
 * it. Each known key is present from the start, so callers can tell a missing value by its
 * content.
 */
#include "Arguments.h"

#include <sstream>

namespace
{
// A reverse search from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string &text, const char *prefix)
{
    return text.rfind(prefix, 0) == 0;
}
} // namespace

Arguments ParseArguments(int argc, char **argv)
{
    Arguments arguments = {{"scale", ""}, {"proxy", ""}, {"kiosk", "false"},
                           {"open", ""},  {"ddir", ""},  {"sbxsave", ""}};
    for (int i = 1; i < argc; i++)
    {
        const std::string argument = argv[i];
        const bool hasNext = i + 1 < argc;
        // The prefix is six characters long, so "scale:2" stores "2".
        if (StartsWith(argument, "scale:"))
            arguments["scale"] = argument.substr(6);
        else if (StartsWith(argument, "proxy:"))
            arguments["proxy"] = argument.substr(6);
        else if (StartsWith(argument, "kiosk"))
            arguments["kiosk"] = "true";
        else if (argument == "open" && hasNext)
            arguments["open"] = argv[++i];
        else if (argument == "ddir" && hasNext)
            arguments["ddir"] = argv[++i];
        else if (argument == "sbxsave" && hasNext)
        {
            arguments["sbxsave"] = argv[i + 1];
            break;
        }
    }
    return arguments;
}

bool ArgumentGiven(const Arguments &arguments, const std::string &key)
{
    const auto found = arguments.find(key);
    if (found == arguments.end())
        return false;
    if (key == "kiosk")
        return found->second == "true";
    return !found->second.empty();
}

int StringToInt(const std::string &text)
{
    std::istringstream stream(text);
    int value = 0;
    // A number too large for an int also fails the read and gives 0, while "12abc" gives 12.
    if (!(stream >> value))
        return 0;
    return value;
}
