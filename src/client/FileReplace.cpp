#include "client/FileReplace.h"

#include "client/TemporaryFiles.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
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
        temporary = TemporaryPathBeside(path, counter++);
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, creationMode);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

bool WriteAll(int file, const unsigned char *bytes, std::size_t size,
              ssize_t (*writeCall)(int, const void *, std::size_t) = write)
{
    std::size_t written = 0;
    while (written < size)
    {
        const ssize_t step = writeCall(file, bytes + written, size - written);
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

bool IsUnsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

int SystemRenameNoReplace(const char *from, const char *to)
{
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

enum class NoReplaceMove
{
    Moved,
    Refused, // errno tells why; EEXIST when the target exists
    Unsupported,
};

// Renames without replacing. A file system that cannot rename so makes a second link
// instead, which fails the same way when the target exists.
NoReplaceMove MoveNoReplace(const std::string &from, const std::string &to, const FileSystemCalls &calls)
{
    if (calls.renameNoReplace(from.c_str(), to.c_str()) == 0)
        return NoReplaceMove::Moved;
    if (!IsUnsupported(errno))
        return NoReplaceMove::Refused;
    if (calls.link(from.c_str(), to.c_str()) == 0)
    {
        unlink(from.c_str());
        return NoReplaceMove::Moved;
    }
    // A file system without links refuses them as not permitted.
    return IsUnsupported(errno) || errno == EPERM ? NoReplaceMove::Unsupported : NoReplaceMove::Refused;
}

// The last way that never replaces: the file is made exclusively under its own name and
// written in place. A reader may see it half written, and it is removed again when the
// write fails.
NewFileResult WriteInPlace(const std::string &path, const void *bytes, std::size_t size, std::optional<mode_t> mode,
                           const FileSystemCalls &calls)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? S_IRUSR | S_IWUSR : 0666);
    if (file < 0)
        return errno == EEXIST ? NewFileResult::Exists : NewFileResult::Failed;
    bool good = !mode || fchmod(file, *mode) == 0;
    good = good && WriteAll(file, static_cast<const unsigned char *>(bytes), size, calls.write);
    good = good && fsync(file) == 0;
    good = close(file) == 0 && good;
    if (!good)
    {
        unlink(path.c_str());
        return NewFileResult::Failed;
    }
    SyncFolderOf(path);
    return NewFileResult::Written;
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

const FileSystemCalls &SystemFileCalls()
{
    static const FileSystemCalls calls{SystemRenameNoReplace, link, write};
    return calls;
}

NewFileResult CreateFileWhole(const std::string &path, const void *bytes, std::size_t size, std::optional<mode_t> mode,
                              const FileSystemCalls &calls)
{
    std::string temporary;
    if (!WriteBeside(path, bytes, size, mode, temporary))
        return NewFileResult::Failed;
    const NoReplaceMove moved = MoveNoReplace(temporary, path, calls);
    const bool exists = moved == NoReplaceMove::Refused && errno == EEXIST;
    if (moved == NoReplaceMove::Moved)
    {
        SyncFolderOf(path);
        return NewFileResult::Written;
    }
    unlink(temporary.c_str());
    if (moved == NoReplaceMove::Unsupported)
        return WriteInPlace(path, bytes, size, mode, calls);
    return exists ? NewFileResult::Exists : NewFileResult::Failed;
}
