// Platform services against the real system: links, sleeping and signals, the clock,
// the desktop tool through a stand-in on PATH, and the update and restart steps run in
// child processes on scratch files.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform.h"
#include "TempFolder.h"
#include "WaitUntil.h"

namespace
{
// Takes over a malloc'd string and frees it. Null becomes "(null)", so a failed call shows as a
// mismatch; building a std::string from null would be undefined. Freeing null does nothing.
std::string TakeString(char *text)
{
    std::string copy = text ? text : "(null)";
    std::free(text);
    return copy;
}

TEST(PlatformTest, ReadsALinkOfAnyLengthWhole)
{
    TempFolder folder;
    // The lengths sit on either side of 64 and 128, where a buffer that grows in powers of two
    // would cut off a character if its size check were one out. Length 1 is just "/". The targets
    // need not exist, because symlink does not look at them.
    for (size_t length : {1u, 62u, 63u, 64u, 65u, 127u, 128u, 129u, 300u, 2000u})
    {
        const std::string target = "/" + std::string(length - 1, 'x');
        const std::string link = folder / ("link" + std::to_string(length));
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
        EXPECT_EQ(TakeString(Platform::ReadLinkWhole(link.c_str())), target) << length;
    }
    TempFolder::Write(folder / "plain", "not a link");
    // Reading a link fails both for an ordinary file and for a missing one, and both must come
    // back as null, not as an empty string.
    EXPECT_EQ(Platform::ReadLinkWhole((folder / "plain").c_str()), nullptr);
    EXPECT_EQ(Platform::ReadLinkWhole((folder / "missing").c_str()), nullptr);
}

TEST(PlatformTest, ExecutableNameIsTheRunningProgram)
{
    EXPECT_EQ(TakeString(Platform::ExecutableName()), std::filesystem::canonical("/proc/self/exe").string());
}

TEST(PlatformTest, TimeMsNeverGoesBackAndFollowsTheMonotonicClock)
{
    std::int64_t previous = Platform::TimeMs();
    for (int i = 0; i < 10000; i++)
    {
        const std::int64_t now = Platform::TimeMs();
        ASSERT_GE(now, previous);
        previous = now;
    }
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Whole milliseconds, rounded down: 5 s and 999999 ns give 5000. This reading is taken between
    // two calls of TimeMs, so it must lie between their results if all three use the same clock.
    const std::int64_t reference = std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    EXPECT_GE(reference, previous);
    EXPECT_GE(Platform::TimeMs(), reference);
}

TEST(PlatformTest, SleepMsSleepsAtLeastTheTimeAsked)
{
    // 1001 passes one second, which matters where the time is split into seconds and a smaller
    // part. Only a lower limit is checked, since a busy system may wake the thread late.
    for (int ms : {0, 1, 25, 1001})
    {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Platform::SleepMs(ms), 0);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(ms)) << ms;
    }
    EXPECT_EQ(Platform::SleepMs(-5), -1);
}

// The empty handler is needed: by default SIGUSR1 ends the process, and an ignored signal would
// not interrupt the sleep.
void IgnoreSignal(int) {}

TEST(PlatformTest, SleepMsReturnsMinusOneWhenASignalInterruptsIt)
{
    struct sigaction action{};
    struct sigaction previous{};
    action.sa_handler = IgnoreSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: the sleep is interrupted
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

    const pthread_t sleeper = pthread_self();
    std::atomic<bool> done = false;
    // Repeats the signal every 20 ms, because a single one could arrive before the sleep has begun
    // and be lost.
    std::thread signaller([&] {
        while (!done)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!done)
                pthread_kill(sleeper, SIGUSR1);
        }
    });
    // The minute is only a ceiling; an interrupted sleep returns after some 20 ms.
    const int result = Platform::SleepMs(60000);
    done = true;
    // The thread is joined before the old handler is put back, so that no late signal meets the
    // default action and ends the test program.
    signaller.join();
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(result, -1);
}

// The desktop tool replaced by a script first on PATH that appends its argument count
// and each argument, a line each, to a log.
class OpenUriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string tool = folder / "xdg-open";
        // printf repeats its format for each argument, giving the count on the first line and one
        // line per argument. The log is created by the first call, so a missing log means that the
        // tool never ran.
        TempFolder::Write(tool, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + log + "'\n");
        ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
        const char *path = std::getenv("PATH");
        savedPath = path ? path : "";
        // The rest of PATH stays behind the scratch folder, as the script still needs the system's
        // own tools.
        setenv("PATH", (folder.path.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    TempFolder folder;
    std::string log = folder / "calls.log";
    std::string savedPath;
};

// The leading "1" shows that the whole address arrived as one argument: a shell would have ended
// the command at ';' and replaced the $(...) and backtick parts. The log is read right after each
// call, so the test relies on OpenUri returning once the tool has finished. It is appended to, so
// the second check holds both calls.
TEST_F(OpenUriTest, HandsAWebAddressOverAsOneArgumentWithoutAShell)
{
    Platform::OpenUri("http://x/a b;echo");
    EXPECT_EQ(TempFolder::Read(log), "1\nhttp://x/a b;echo\n");
    Platform::OpenUri("HTTPS://example.org/$(touch pwned)`id`");
    EXPECT_EQ(TempFolder::Read(log), "1\nhttp://x/a b;echo\n1\nHTTPS://example.org/$(touch pwned)`id`\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

// Many of these are near misses: a single slash, a longer scheme, a leading space. "-h" would
// reach the tool as an option.
TEST_F(OpenUriTest, RunsNothingForAnythingButAWebAddress)
{
    for (const char *uri : {"file:///etc/passwd", "/etc/passwd", "Saves", "", "http:/x", "httpx://x",
                            "ftp://x", "javascript:alert(1)", " http://x", "-h", "mailto:a@b"})
    {
        EXPECT_FALSE(Platform::IsWebAddress(uri)) << uri;
        Platform::OpenUri(uri);
    }
    EXPECT_FALSE(std::filesystem::exists(log));
}

// The opener is not waited for: the log is read once it has been written.
TEST_F(OpenUriTest, OpenFolderHandsAnyPathOverAsOneArgumentWithoutWaiting)
{
    const std::string path = folder / "a b;$(touch pwned)`id`";
    Platform::OpenFolder(path);
    // Until both lines are written: the count and the one argument.
    WaitUntil([&] {
        // A log that does not exist yet reads as an empty string, so the wait goes on without a
        // special case.
        const std::string written = TempFolder::Read(log);
        return std::count(written.begin(), written.end(), '\n') >= 2;
    });
    EXPECT_EQ(TempFolder::Read(log), "1\n" + path + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(OpenUriMissingToolTest, AMissingToolIsNoError)
{
    TempFolder empty;
    const char *path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    // PATH holds only an empty folder, so the tool cannot be found. It is restored before the
    // check, so that a failure leaves nothing changed for later tests.
    setenv("PATH", empty.path.c_str(), 1);
    testing::internal::CaptureStderr();
    Platform::OpenUri("http://example.org/");
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(said, "") << "nothing is reported";
}

// Runs the step in a child process whose standard input is the script, and returns
// the child's exit status. The step execs a copy of the shell, which then reads the
// script and can report its own argv[0] as $0.
template <typename Step>
int RunInChild(const std::string &script, Step step)
{
    const int input = open(script.c_str(), O_RDONLY);
    // -2 cannot be mistaken for a child's result, which is 0 to 255, or -1 if it did not exit
    // normally.
    if (input < 0)
        return -2;
    const pid_t child = fork();
    if (child == 0)
    {
        // Standard input survives exec, which is how the shell started by the step comes to read
        // the script.
        dup2(input, 0);
        close(input);
        step();
        // _exit skips exit handlers and the flushing of buffers copied from the parent, which
        // would otherwise print test output twice. Status 3 tells a step that came back from one
        // that replaced the process.
        _exit(3); // the step returned
    }
    close(input);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class UpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shell's own bytes serve as the new executable: a real program that, once started,
        // reads the script from standard input and reports how it was called.
        shell = TempFolder::Read("/bin/sh");
        ASSERT_FALSE(shell.empty());
        TempFolder::Write(script, "printf '%s %s' \"$0\" \"$#\" > '" + report + "'\n");
        TempFolder::Write(target, "the old executable");
    }

    // Gives only the permission bits, and 0 for a file that cannot be examined.
    static mode_t Mode(const std::string &file)
    {
        struct stat status{};
        return stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    // The paths below are built from this folder while the members are initialised, so it has to
    // stay declared first.
    TempFolder folder;
    std::string shell;
    std::string script = folder / "script.sh";
    std::string report = folder / "report";
    std::string target = folder / "silt";
};

// Compares the write time of the running test program before and after, so a refusal that still
// touched the file would show.
TEST_F(UpdateTest, ApplyUpdateRefusesEveryPayloadAndWritesNothing)
{
    const std::string exe = TakeString(Platform::ExecutableName());
    const auto before = std::filesystem::last_write_time(exe);
    EXPECT_EQ(ApplyUpdate(shell.data(), int(shell.size())), 1);
    EXPECT_EQ(ApplyUpdate(nullptr, 0), 1);
    EXPECT_FALSE(std::filesystem::exists(exe + "-update"));
    EXPECT_EQ(std::filesystem::last_write_time(exe), before);
    EXPECT_EQ(FinishUpdate(), 0);
    CleanUpUpdate();
}

TEST_F(UpdateTest, TheStepsWriteTheBytesMakeThemExecutableRenameAndExec)
{
    const int status = RunInChild(script, [&] { ApplyUpdateTo(target.c_str(), shell.data(), int(shell.size())); });
    // 0 is the script's own ending. A step that returned without starting the new program would
    // give 3.
    EXPECT_EQ(status, 0);
    // The new program sees "silt-update" as its own name and no arguments.
    EXPECT_EQ(TempFolder::Read(report), "silt-update 0");
    EXPECT_EQ(TempFolder::Read(target), shell);
    EXPECT_EQ(Mode(target), 0755u);
    EXPECT_FALSE(std::filesystem::exists(target + "-update"));
}

TEST_F(UpdateTest, AFailedRenameLeavesTheTargetAndNoTemporaryFile)
{
    // A directory in place of the executable: the rename over it fails.
    const std::string directory = folder / "dir";
    std::filesystem::create_directories(directory + "/inside");
    // A file cannot be renamed over a directory, so the step fails after the bytes have been
    // written, and the temporary file must still be removed.
    EXPECT_EQ(ApplyUpdateTo(directory.c_str(), shell.data(), int(shell.size())), 1);
    EXPECT_TRUE(std::filesystem::is_directory(directory + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(directory + "-update"));

    // A target in a missing folder, or in one where no file can be made even by root,
    // cannot be written at all.
    EXPECT_EQ(ApplyUpdateTo((folder / "missing/silt").c_str(), "x", 1), 1);
    EXPECT_EQ(ApplyUpdateTo("/proc/self/silt", "x", 1), 1);
    EXPECT_FALSE(std::filesystem::exists("/proc/self/silt-update"));
    // Null data with a length of 4 is refused before the existing target is changed.
    EXPECT_EQ(ApplyUpdateTo(target.c_str(), nullptr, 4), 1);
    EXPECT_EQ(TempFolder::Read(target), "the old executable");
}

// The temporary file's name is the target plus "-update", so a link can be waiting there. Writing
// through it would overwrite the victim; the step has to leave the victim's contents alone. The
// target is a directory again, to make the final rename fail.
TEST_F(UpdateTest, ALinkPlantedAtTheTemporaryNameIsNotFollowed)
{
    const std::string victim = folder / "victim";
    TempFolder::Write(victim, "keep me");
    const std::string directory = folder / "dir";
    std::filesystem::create_directories(directory + "/inside");
    ASSERT_EQ(symlink(victim.c_str(), (directory + "-update").c_str()), 0);
    EXPECT_EQ(ApplyUpdateTo(directory.c_str(), "evil", 4), 1);
    EXPECT_EQ(TempFolder::Read(victim), "keep me");
    // symlink_status looks at the link itself. Plain exists would follow it to the victim and
    // answer for the wrong file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(directory + "-update")));
}

TEST_F(UpdateTest, InAFolderWithoutWritePermissionNothingChanges)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    // Without write permission on the folder, no file can be created or renamed in it, even though
    // the target itself is writable.
    ASSERT_EQ(chmod(folder.path.c_str(), 0555), 0);
    EXPECT_EQ(ApplyUpdateTo(target.c_str(), shell.data(), int(shell.size())), 1);
    // Given back before the checks, so the folder is in its usual state whatever they find.
    chmod(folder.path.c_str(), 0755);
    EXPECT_EQ(TempFolder::Read(target), "the old executable");
    EXPECT_FALSE(std::filesystem::exists(target + "-update"));
}

TEST_F(UpdateTest, RestartExecsWithTheSingleArgumentSiltOrEndsWithMinusOne)
{
    TempFolder::Write(target, shell);
    ASSERT_EQ(chmod(target.c_str(), 0755), 0);
    EXPECT_EQ(RunInChild(script, [&] { Platform::RestartAs(target.c_str()); }), 0);
    // The program's name is "silt" with nothing after it, unlike the "silt-update" of an update.
    EXPECT_EQ(TempFolder::Read(report), "silt 0");

    // An exit status keeps only the low 8 bits, so ending with -1 is seen as 255. It also differs
    // from 3, so the call ended the process and did not return.
    EXPECT_EQ(RunInChild(script, [&] { Platform::RestartAs((folder / "missing").c_str()); }), 255);
    EXPECT_EQ(RunInChild(script, [&] { Platform::RestartAs(nullptr); }), 255);
}
} // namespace
