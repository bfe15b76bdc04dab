// The few operating-system services the rest of the program uses directly (the running
// executable's path, restarting, opening a web address, sleeping, a monotonic clock)
// and the three steps of a self-update. All may be called from any thread; none keeps
// state of its own.
#pragma once

#include <cstdint>
#include <string>

namespace Platform
{
// The absolute path of the running executable as a new zero-terminated string that the
// caller frees (free), or null.
char *ExecutableName();
// The whole target of a symbolic link as a new string that the caller frees, read with
// a buffer that doubles until it fits; null for no link, an unreadable one or an empty
// target.
char *ReadLinkWhole(const char *link);
// Replaces the process with a fresh start of the same executable, named "silt" and
// given no other argument; ends the process with exit code −1 when that fails.
[[noreturn]] void RestartSelf();
// The same with the executable at path.
[[noreturn]] void RestartAs(const char *path);
// Hands a web address to the desktop's default handler ("xdg-open", as its single
// argument, no shell) and waits for the tool. Only addresses beginning "http://" or
// "https://" (the scheme in any case) are opened; anything else does nothing, as does
// a missing tool.
void OpenUri(const std::string &uri);
// Starts the desktop's opener ("xdg-open") on a folder, given as its single argument
// with no shell, in a session of its own; returns at once and reports nothing, not even
// a missing tool. The child is reaped by a detached thread.
void OpenFolder(const std::string &path);
// Whether OpenUri hands the address on.
bool IsWebAddress(const std::string &uri);
// 0 when the whole time was slept, −1 when a signal interrupted it or it was refused.
int SleepMs(int milliseconds);
// Milliseconds of the monotonic clock, in 64 bits so that it never wraps.
std::int64_t TimeMs();
// Makes TimeMs return the given value from now on, so that tests of timed behaviour
// (key repeat) advance time without sleeping; a negative value returns to the clock.
void SetTimeMsOverride(std::int64_t milliseconds);
} // namespace Platform

// Self-update. Downloaded payloads come with nothing to verify them against, so
// ApplyUpdate refuses every one: it returns 1 and writes nothing.
int ApplyUpdate(const char *data, int length);
// The writing steps of an update aimed at target: the bytes go to target + "-update"
// (created afresh, not through a link), which gets mode 0755 and is renamed over
// target, then replaces the process, named "silt-update". Returns 1 when any step
// fails; the temporary file is then removed, and target is untouched unless only the
// final exec failed.
int ApplyUpdateTo(const char *target, const char *data, int length);
// The step run at the next start after an update; nothing to do here. Returns 0.
int FinishUpdate();
// The clean-up after a failed update; nothing to do here.
void CleanUpUpdate();
