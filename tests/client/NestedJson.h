// JSON documents nested as deep as the JSON reader takes and one level deeper, for the tests of
// the replies and files that are read with it.
#pragma once

#include <string>

namespace nestedjson
{
// The most arrays or objects the reader takes around one another; one more makes it throw.
constexpr int ReaderDepthLimit = 999;

// A value of that many arrays (or objects with the member "a") around a 0.
inline std::string Nested(int levels, bool objects)
{
    std::string text;
    for (int i = 0; i < levels; i++)
        text += objects ? "{\"a\": " : "[";
    text += "0";
    for (int i = 0; i < levels; i++)
        text += objects ? "}" : "]";
    return text;
}

// An object with the members before it and a member "Deep" that makes the whole document the
// given number of levels deep. The members are given as JSON text with a trailing comma.
inline std::string WithDeepMember(const std::string &members, int levels, bool objects)
{
    return "{" + members + " \"Deep\": " + Nested(levels - 1, objects) + "}";
}
}
