/*
 * Names temporary files so that a later sweep can tell whose they are, and deletes those whose
 * writer is gone. MakeTemporaryName joins the target, the origin, the process number and a
 * counter; ParseTemporaryName splits them again for RemoveLeftOverTemporaries. The origin is a
 * hash of boot and process namespace, computed once, because a process number means something only
 * within both. Building and parsing must keep the same layout, or leftovers are no longer
 * recognised.
 */
#include "client/TemporaryFiles.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const std::string Tag = ".siltbox-partial.";
const std::string Ending = ".tmp";
const std::string UnknownOrigin = "none";

bool AllDigits(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsOriginText(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

std::string ReadWhole(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LinkTarget(const char *path)
{
    char target[256];
    const ssize_t length = readlink(path, target, sizeof target);
    // readlink adds no terminating zero, hence the explicit length. A result that fills the buffer
    // may be cut short, so it counts as a failure.
    return length > 0 && std::size_t(length) < sizeof target ? std::string(target, std::size_t(length)) : "";
}

// FNV-1a: the name needs a short, fixed-length stand-in for the two texts, not secrecy.
std::uint64_t Hash(const std::string &text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string ComputeOrigin()
{
    // The boot id differs between machines and restarts; the namespace link, as
    // "pid:[inode]", between the process namespaces of one boot.
    const std::string boot = ReadWhole("/proc/sys/kernel/random/boot_id");
    const std::string space = LinkTarget("/proc/self/ns/pid");
    if (boot.empty() || space.empty())
        return UnknownOrigin;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(Hash(boot + "\n" + space)));
    return digits;
}

bool IsRunning(pid_t process)
{
    // Signal 0 delivers nothing and only tests for the process; EPERM means that it exists but may
    // not be signalled. Zero and negative numbers would address process groups.
    return process > 0 && (kill(process, 0) == 0 || errno == EPERM);
}

bool WriterHasEnded(const TemporaryName &name, const struct stat &status)
{
    // A process number is compared only within the same known origin. This process's own number
    // counts as ended, as an earlier process may have had it, so a sweep must not run while this
    // process is still writing a matching temporary in the folder. In the remaining cases the age
    // alone decides.
    if (name.origin == ThisOrigin() && name.origin != UnknownOrigin &&
        (name.writer == getpid() || !IsRunning(name.writer)))
        return true;
    // A time ahead of the clock is no age.
    const std::time_t now = std::time(nullptr);
    return status.st_mtime <= now && now - status.st_mtime >= ForeignTemporaryAge;
}

// Cuts text to at most length bytes by dropping its middle, keeping the extension whole.
std::string CutMiddle(const std::string &text, std::size_t length)
{
    // A leading dot starts a hidden name, not an extension. Cutting "longname.sav" to 8 bytes
    // keeps the 4 of ".sav" and the first 4 of the name: "long.sav".
    const std::size_t dot = text.rfind('.');
    const std::size_t extension = dot == std::string::npos || dot == 0 ? 0 : text.size() - dot;
    if (extension >= length)
        return text.substr(0, length);
    return text.substr(0, length - extension) + text.substr(text.size() - extension);
}
} // namespace

const std::string &ThisOrigin()
{
    static const std::string origin = ComputeOrigin();
    return origin;
}

std::string MakeTemporaryName(const TemporaryName &parts)
{
    const std::string rest = Tag + parts.origin + "." + std::to_string(parts.writer) + "-" +
                             std::to_string(parts.counter) + Ending;
    std::string target = parts.target;
    // NAME_MAX limits the whole file name, so the target gives way and the parsed parts stay
    // complete. ParseTemporaryName then returns the shortened target.
    if (target.size() + rest.size() > NAME_MAX && rest.size() < NAME_MAX)
        target = CutMiddle(target, NAME_MAX - rest.size());
    return target + rest;
}

std::string TemporaryPathBeside(const std::string &path, unsigned counter)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    return folder + MakeTemporaryName({path.substr(folder.size()), ThisOrigin(), getpid(), counter});
}

std::optional<TemporaryName> ParseTemporaryName(const std::string &name)
{
    if (name.size() <= Ending.size() || name.compare(name.size() - Ending.size(), Ending.size(), Ending) != 0)
        return std::nullopt;
    // The last tag is the one that was appended, so a target that contains the tag itself
    // survives. An empty target is refused.
    const std::size_t tag = name.rfind(Tag);
    if (tag == std::string::npos || tag == 0)
        return std::nullopt;
    // origin "." writer "-" counter, between the tag and the ending
    const std::string rest = name.substr(tag + Tag.size(), name.size() - Ending.size() - tag - Tag.size());
    // In "a.siltbox-partial.tmp" tag and ending share a dot, the length above wraps around and the
    // rest is "tmp"; it has no dot and is refused here.
    const std::size_t dot = rest.find('.');
    const std::size_t dash = rest.find('-');
    if (dot == std::string::npos || dash == std::string::npos || dash < dot)
        return std::nullopt;
    const std::string origin = rest.substr(0, dot), writer = rest.substr(dot + 1, dash - dot - 1),
                      counter = rest.substr(dash + 1);
    // Nine digits at most keep both numbers within 32 bits, so the conversions below cannot
    // overflow.
    if (!IsOriginText(origin) || !AllDigits(writer) || !AllDigits(counter) || writer.size() > 9 ||
        counter.size() > 9)
        return std::nullopt;
    return TemporaryName{name.substr(0, tag), origin, pid_t(std::atol(writer.c_str())),
                         unsigned(std::strtoul(counter.c_str(), nullptr, 10))};
}

void RemoveLeftOverTemporaries(const std::string &folder,
                               const std::function<bool(const std::string &target)> &writesTarget)
{
    DIR *listing = opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent *entry = readdir(listing))
    {
        const std::optional<TemporaryName> name = ParseTemporaryName(entry->d_name);
        if (!name || !writesTarget(name->target))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat status{};
        // lstat does not follow symbolic links, so a link with a matching name is left alone, as
        // are folders. A failed unlink is ignored, and the file stays for a later sweep.
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && WriterHasEnded(*name, status))
            unlink(path.c_str());
    }
    closedir(listing);
}
