// Replacing a file's whole contents so that an interruption never leaves half a file:
// the bytes go to a new file beside it, are flushed, and the new file is renamed over
// the old one. A link in place of the file is replaced, not followed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <sys/types.h>

// True when the file now holds exactly the bytes. With a mode the file gets it, and no
// one else can read the bytes on the way; without, a replaced regular file keeps its
// mode and a new one gets the usual mode of new files. Nothing is left behind on failure.
bool ReplaceFile(const std::string &path, const void *bytes, std::size_t size, std::optional<mode_t> mode);
