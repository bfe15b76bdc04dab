// The names of the files that writes in progress use beside their targets, and the start-up
// clean-up of those an ended run left behind.
//
// A name is target + ".siltbox-partial." + origin + "." + process id + "-" + counter + ".tmp".
// The tag sets the program's files apart from a user's own names that merely look alike. The
// origin stands for the boot and the process namespace of the writer: only within them does
// its process id say whether it still runs, so only there is a name taken for an ended run's
// at once. Names of any other origin (a copy of the program in a container, on another
// machine sharing the folder, or before a restart) go only when they are far older than any
// write lasts.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

struct TemporaryName
{
    std::string target; // the file name it is written for, without a folder
    std::string origin;
    pid_t writer = 0;
    unsigned counter = 0;
};

// The origin of this process's names: sixteen hexadecimal digits, or "none" where the
// boot or the process namespace cannot be told; "none" is never taken for this origin.
const std::string &ThisOrigin();

// The name for the parts. A target so long that the name would pass the system's limit is
// cut in the middle, keeping its beginning and its extension.
std::string MakeTemporaryName(const TemporaryName &parts);

// The path of a new temporary file of this process beside the file at path.
std::string TemporaryPathBeside(const std::string &path, unsigned counter);

// The parts of a name made by MakeTemporaryName, or none for any other name.
std::optional<TemporaryName> ParseTemporaryName(const std::string &name);

// How old a temporary file of another origin must be before it is taken for left behind.
// A write lasts seconds; the margin covers clocks that differ between machines.
constexpr std::time_t ForeignTemporaryAge = 7 * 24 * 60 * 60;

// Removes from the folder the plain files named by MakeTemporaryName whose target this
// program writes there (writesTarget answers for a target name) and whose writer has
// ended: of this origin, a process that no longer runs, or this one (run it before this
// process writes there); of any other origin, older than ForeignTemporaryAge. Everything
// else stays.
void RemoveLeftOverTemporaries(const std::string &folder,
                               const std::function<bool(const std::string &target)> &writesTarget);
