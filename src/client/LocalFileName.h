// The one test of a name that becomes a file's name inside a folder ("Saves/" + name +
// ".kvs"): names come from the user's typing and from save servers, and must neither
// reach another folder nor stand for the folder itself.
#pragma once

#include <string>

enum class LocalFileNameCheck
{
    Valid,
    // Nothing but white space: the callers keep their own "no name" texts.
    Empty,
    // Holds "/" or is "." or "..".
    LeavesFolder,
};

LocalFileNameCheck CheckLocalFileName(const std::string &name);

// The text shown when a name is refused as LeavesFolder.
inline constexpr const char *LocalFileNameRefusal = "A file name cannot contain \"/\" or be \".\" or \"..\".";
