// What the preferences fuzz target and the corpus test hold a preferences file to: any bytes
// are read without a crash or an escaping exception and written back (a file that does not
// read whole kept beside as it was), and what was written reads whole and writes again to the
// same bytes.
#pragma once

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "client/Client.h"

namespace preferencesroundtrip
{
inline std::string ReadWhole(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file as a Client reading it writes it back.
inline std::string WrittenBack(const std::string &path)
{
    Client client(path);
    client.WritePreferences();
    return ReadWhole(path);
}
}

// Null when the bytes keep the rules, else what broke. The file at the path is replaced.
inline const char *CheckPreferencesBytes(const std::string &path, const char *data, std::size_t size)
{
    using namespace preferencesroundtrip;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
    // A file that does not read whole is kept beside before it is written over.
    const std::string kept = path + ".unreadable";
    std::remove(kept.c_str());
    const std::string first = WrittenBack(path);
    if (first.empty())
        return "nothing was written back";
    const bool wasKept = std::ifstream(kept).is_open();
    if (wasKept && ReadWhole(kept) != std::string(data, size))
        return "the file kept is not the file that was there";
    std::remove(kept.c_str());
    if (WrittenBack(path) != first)
        return "what was written back reads and writes again differently";
    if (std::ifstream(kept).is_open())
        return "what was written back does not read whole";
    return nullptr;
}
