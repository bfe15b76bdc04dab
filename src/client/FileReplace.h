// Replacing a file's whole contents so that an interruption never leaves half a file:
// the bytes go to a new file beside it, are flushed, and the new file is renamed over
// the old one, and the folder is synced so that the new name survives a power loss. A
// link in place of the file is replaced, not followed. The same way, a new file can be
// made whole where no file of its name is.
//
// The file beside is named as TemporaryFiles.h says; a process killed while writing
// leaves it behind, and RemoveLeftOverTemporaries takes it away.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <sys/types.h>

// True when the file now holds exactly the bytes. With a mode the file gets it, and no
// one else can read the bytes on the way; without, a replaced regular file keeps its
// mode and a new one gets the usual mode of new files. Nothing is left behind on failure.
bool ReplaceFile(const std::string &path, const void *bytes, std::size_t size, std::optional<mode_t> mode);

enum class NewFileResult
{
    Written,
    // Something of that name is there already; it is left as it was.
    Exists,
    Failed,
};

// The calls CreateFileWhole makes that some file systems lack, and the write of its last
// way, which a test replaces to try every way anywhere.
struct FileSystemCalls
{
    int (*renameNoReplace)(const char *from, const char *to);
    int (*link)(const char *from, const char *to);
    ssize_t (*write)(int file, const void *bytes, std::size_t size);
};

const FileSystemCalls &SystemFileCalls();

// Makes the file holding exactly the bytes only where nothing of its name exists: the
// check and the naming are one step, so a file made at the same moment by another process
// is never replaced. The mode is as for ReplaceFile's new files. The file is renamed into
// place without replacing, or linked there where such a rename is missing; where links
// are missing too, it is made exclusively and written in place (there alone a run killed
// while writing leaves the file half written under its name). Nothing is left behind
// unless the result is Written.
NewFileResult CreateFileWhole(const std::string &path, const void *bytes, std::size_t size,
                              std::optional<mode_t> mode = std::nullopt,
                              const FileSystemCalls &calls = SystemFileCalls());
