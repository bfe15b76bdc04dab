#include "Platform.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace Platform
{
char *ReadLinkWhole(const char *link)
{
    size_t size = 64;
    char *buffer = static_cast<char *>(std::calloc(size, 1));
    if (!buffer)
        std::abort();
    ssize_t length = readlink(link, buffer, size);
    // A length of size − 1 or more may be a cut path: grow and read again, so that the
    // kept path always ends in at least two zero bytes.
    while (length >= 0 && size_t(length) >= size - 1)
    {
        size *= 2;
        char *grown = static_cast<char *>(std::realloc(buffer, size));
        if (!grown)
            std::abort();
        buffer = grown;
        std::memset(buffer, 0, size);
        length = readlink(link, buffer, size);
    }
    if (length <= 0)
    {
        std::free(buffer);
        return nullptr;
    }
    return buffer;
}

char *ExecutableName()
{
    return ReadLinkWhole("/proc/self/exe");
}

void RestartAs(const char *path)
{
    if (path)
        execl(path, "silt", static_cast<char *>(nullptr));
    std::exit(-1);
}

void RestartSelf()
{
    char *path = ExecutableName();
    if (path)
    {
        execl(path, "silt", static_cast<char *>(nullptr));
        std::free(path);
    }
    std::exit(-1);
}

bool IsWebAddress(const std::string &uri)
{
    return strncasecmp(uri.c_str(), "http://", 7) == 0 || strncasecmp(uri.c_str(), "https://", 8) == 0;
}

void OpenUri(const std::string &uri)
{
    // The address comes from the server or from scripts: only web addresses go to the
    // desktop tool, which would open local files and other schemes as well.
    if (!IsWebAddress(uri))
        return;
    char tool[] = "xdg-open";
    char *argv[] = {tool, const_cast<char *>(uri.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, tool, nullptr, nullptr, argv, environ) != 0)
        return;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
}

void OpenFolder(const std::string &path)
{
    char tool[] = "xdg-open";
    char *argv[] = {tool, const_cast<char *>(path.c_str()), nullptr};
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return;
    // Its own session: the opener outlives nothing of ours and gets no terminal signals.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, tool, nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return;
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
}

int SleepMs(int milliseconds)
{
    timespec duration{};
    duration.tv_sec = milliseconds / 1000;
    duration.tv_nsec = long(milliseconds % 1000) * 1000000L;
    return nanosleep(&duration, nullptr) == 0 ? 0 : -1;
}

namespace
{
std::atomic<std::int64_t> timeOverride{-1};
} // namespace

void SetTimeMsOverride(std::int64_t milliseconds)
{
    timeOverride.store(milliseconds < 0 ? -1 : milliseconds);
}

std::int64_t TimeMs()
{
    const std::int64_t fixed = timeOverride.load();
    if (fixed >= 0)
        return fixed;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
} // namespace Platform

int ApplyUpdate(const char *data, int length)
{
    return 1;
}

int ApplyUpdateTo(const char *target, const char *data, int length)
{
    if (!target || length < 0 || (length > 0 && !data))
        return 1;
    const std::string temporary = std::string(target) + "-update";

    // Created afresh and only through its own name: a link planted there is not followed.
    unlink(temporary.c_str());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    if (file < 0)
        return 1;
    int written = 0;
    while (written < length)
    {
        const ssize_t step = write(file, data + written, size_t(length - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        written += int(step);
    }
    const bool closed = close(file) == 0;
    if (written < length || !closed)
    {
        unlink(temporary.c_str());
        return 1;
    }
    if (chmod(temporary.c_str(), 0755) != 0 || rename(temporary.c_str(), target) != 0)
    {
        unlink(temporary.c_str());
        return 1;
    }
    execl(target, "silt-update", static_cast<char *>(nullptr));
    return 1;
}

int FinishUpdate()
{
    return 0;
}

void CleanUpUpdate() {}
