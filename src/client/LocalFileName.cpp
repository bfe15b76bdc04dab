/*
 * Sorts a proposed file name into blank, folder-leaving or valid from its text alone, without
 * consulting the file system.
 */
#include "client/LocalFileName.h"

#include <algorithm>
#include <cctype>

LocalFileNameCheck CheckLocalFileName(const std::string &name)
{
    // An empty name counts as blank, because all_of is true for no characters.
    const bool blank =
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank)
        return LocalFileNameCheck::Empty;
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        return LocalFileNameCheck::LeavesFolder;
    return LocalFileNameCheck::Valid;
}
