#include "client/FileReplace.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const std::string TemporaryEnding = ".tmp";

std::string TemporaryName(const std::string &path, pid_t writer, unsigned counter)
{
    return path + "." + std::to_string(writer) + "-" + std::to_string(counter) + TemporaryEnding;
}

bool AllDigits(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The writing process of a name made by TemporaryName, or none for any other name.
std::optional<pid_t> TemporaryWriter(const std::string &name)
{
    if (name.size() <= TemporaryEnding.size() ||
        name.compare(name.size() - TemporaryEnding.size(), TemporaryEnding.size(), TemporaryEnding) != 0)
        return std::nullopt;
    const std::string rest = name.substr(0, name.size() - TemporaryEnding.size());
    const std::size_t dot = rest.rfind('.');
    const std::size_t dash = rest.rfind('-');
    if (dot == std::string::npos || dot == 0 || dash == std::string::npos || dash < dot)
        return std::nullopt;
    const std::string writer = rest.substr(dot + 1, dash - dot - 1);
    if (!AllDigits(writer) || !AllDigits(rest.substr(dash + 1)) || writer.size() > 9)
        return std::nullopt;
    return pid_t(std::atol(writer.c_str()));
}

bool IsRunning(pid_t process)
{
    return process > 0 && (kill(process, 0) == 0 || errno == EPERM);
}

std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename in the path's folder last. Some file systems cannot sync a folder; the
// file itself is synced already, so that is not counted as a failed write.
void SyncFolderOf(const std::string &path)
{
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    close(folder);
}

// Creates a new file of a unique name beside path, exclusively so that no link is
// followed; its name goes into temporary. -1 when none can be made.
int CreateBeside(const std::string &path, mode_t creationMode, std::string &temporary)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; attempt++)
    {
        temporary = TemporaryName(path, getpid(), counter++);
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, creationMode);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

bool WriteAll(int file, const unsigned char *bytes, std::size_t size)
{
    std::size_t written = 0;
    while (written < size)
    {
        const ssize_t step = write(file, bytes + written, size - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += std::size_t(step);
    }
    return true;
}

// Writes the bytes to a new file beside path, flushed to disk and closed; its name goes
// into temporary. False, with nothing left behind, when that fails.
bool WriteBeside(const std::string &path, const void *bytes, std::size_t size, std::optional<mode_t> mode,
                 std::string &temporary)
{
    // Owner-only until the mode is set when there is one; the umask applies otherwise.
    const int file = CreateBeside(path, mode ? S_IRUSR | S_IWUSR : 0666, temporary);
    if (file < 0)
        return false;
    bool good = !mode || fchmod(file, *mode) == 0;
    good = good && WriteAll(file, static_cast<const unsigned char *>(bytes), size);
    good = good && fsync(file) == 0;
    good = close(file) == 0 && good;
    if (!good)
        unlink(temporary.c_str());
    return good;
}

// Renames without replacing: false with EEXIST when the target exists. A file system
// that cannot rename so makes a second link instead, which fails the same way.
bool RenameNoReplace(const std::string &from, const std::string &to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    unlink(from.c_str());
    return true;
}
} // namespace

bool ReplaceFile(const std::string &path, const void *bytes, std::size_t size, std::optional<mode_t> mode)
{
    std::optional<mode_t> finalMode = mode;
    struct stat existing{};
    if (!finalMode && lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        finalMode = existing.st_mode & 07777;

    std::string temporary;
    if (!WriteBeside(path, bytes, size, finalMode, temporary))
        return false;
    if (rename(temporary.c_str(), path.c_str()) != 0)
    {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

NewFileResult CreateFileWhole(const std::string &path, const void *bytes, std::size_t size)
{
    std::string temporary;
    if (!WriteBeside(path, bytes, size, std::nullopt, temporary))
        return NewFileResult::Failed;
    if (RenameNoReplace(temporary, path))
    {
        SyncFolderOf(path);
        return NewFileResult::Written;
    }
    const bool exists = errno == EEXIST;
    unlink(temporary.c_str());
    return exists ? NewFileResult::Exists : NewFileResult::Failed;
}

void RemoveLeftOverTemporaries(const std::string &folder)
{
    DIR *listing = opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent *entry = readdir(listing))
    {
        const std::optional<pid_t> writer = TemporaryWriter(entry->d_name);
        if (!writer || (*writer != getpid() && IsRunning(*writer)))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat status{};
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            unlink(path.c_str());
    }
    closedir(listing);
}
