// What the preferences fuzz target and the corpus test hold a preferences file to: any bytes
// are read without a crash or an escaping exception and written back, and what was written
// reads and writes again to the same bytes.
#pragma once

#include <cstddef>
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
    const std::string first = WrittenBack(path);
    if (first.empty())
        return "nothing was written back";
    if (WrittenBack(path) != first)
        return "what was written back reads and writes again differently";
    return nullptr;
}
