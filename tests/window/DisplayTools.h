// What the window tests use of the display: shell commands (xdotool, ImageMagick,
// xclip), the real program run in a data folder of its own, screenshots of a window.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "WaitUntil.h"
#include "graphics/ImageBuffer.h"

// Skips the test when there is no display to open windows on.
#define SKIP_WITHOUT_DISPLAY()                                                                                       \
    do                                                                                                               \
    {                                                                                                                \
        if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))                                                     \
            GTEST_SKIP() << "no DISPLAY; ./test.sh runs these under Xvfb";                                           \
    } while (0)

inline void SleepMs(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The command's standard output, bytes as they come.
inline std::string RunCommand(const std::string &command)
{
    std::string output;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    pclose(pipe);
    return output;
}

inline std::string ReadWholeFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The command's output once it is not empty, tried again within the bound against a
// hang: a busy X server may turn a connection away for a while.
inline std::string RunUntilAnswered(const std::string &command)
{
    std::string output;
    RetryUntil([&] { return !(output = RunCommand(command)).empty(); }, 100);
    return output;
}

// A fresh, empty folder under the system's temporary folder.
inline std::string MakeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "siltbox-window-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// The first window named exactly "Siltbox", waited for up to the bound; 0 when none.
inline unsigned long FindProgramWindow(int boundMs = WaitBoundMs)
{
    std::string found;
    RetryUntil([&] { return !(found = RunCommand("xdotool search --name '^Siltbox$' 2>/dev/null")).empty(); },
               100, boundMs);
    return found.empty() ? 0 : std::strtoul(found.c_str(), nullptr, 10);
}

inline std::pair<int, int> WindowSize(unsigned long window)
{
    const std::string shell = RunUntilAnswered("xdotool getwindowgeometry --shell " + std::to_string(window));
    int width = 0, height = 0;
    std::istringstream lines(shell);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("WIDTH=", 0) == 0)
            width = std::atoi(line.c_str() + 6);
        if (line.rfind("HEIGHT=", 0) == 0)
            height = std::atoi(line.c_str() + 7);
    }
    return {width, height};
}

// A binary PPM file of 8-bit samples as an image; none when it cannot be read.
inline std::optional<ImageBuffer> ReadPpm(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    file >> magic >> width >> height >> maximum;
    file.get();
    if (!file || magic != "P6" || maximum != 255 || width <= 0 || height <= 0)
        return std::nullopt;
    std::vector<unsigned char> bytes(size_t(width) * height * 3);
    file.read(reinterpret_cast<char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        return std::nullopt;
    ImageBuffer image(width, height);
    for (size_t i = 0; i < size_t(width) * height; i++)
        image.Buffer[i] = PixRGB(bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2]);
    return image;
}

// The window's picture as ImageMagick's import takes it (through a PPM file). An import
// that gets no answer from the X server is ended after a while, so that it can be tried again.
inline std::optional<ImageBuffer> TakeScreenshot(unsigned long window, const std::string &folder)
{
    const std::string path = folder + "/screenshot.ppm";
    std::remove(path.c_str());
    RunCommand("timeout 30 import -window " + std::to_string(window) + " -depth 8 ppm:" + path + " 2>/dev/null");
    return ReadPpm(path);
}

// Tried again within the bound against a hang while the picture cannot be taken.
inline std::optional<ImageBuffer> Screenshot(unsigned long window, const std::string &folder)
{
    std::optional<ImageBuffer> image;
    RetryUntil([&] { return (image = TakeScreenshot(window, folder)).has_value(); }, 100);
    return image;
}

// Screenshots until one satisfies the condition or the bound passes; the last one taken.
// A loaded machine can take seconds to draw what a quiet one shows at once.
template <typename Condition>
std::optional<ImageBuffer> ScreenshotWhen(unsigned long window, const std::string &folder, Condition condition,
                                          int boundMs = WaitBoundMs)
{
    std::optional<ImageBuffer> image;
    RetryUntil(
        [&] {
            if (std::optional<ImageBuffer> shot = TakeScreenshot(window, folder))
                image = std::move(shot);
            return image && condition(*image);
        },
        200, boundMs);
    return image;
}

// Waits until the window shows a drawn frame (anything but black): the program's main
// loop runs and takes input from then on. True when it came within the bound.
inline bool WaitUntilDrawn(unsigned long window, const std::string &folder)
{
    const auto drawn = [](const ImageBuffer &image) {
        return std::any_of(image.Buffer, image.Buffer + image.Width * image.Height, [](Pixel p) { return p != 0; });
    };
    const std::optional<ImageBuffer> shot = ScreenshotWhen(window, folder, drawn);
    return shot && drawn(*shot);
}

// The game window without its help text and HUD texts, for tests that look at the
// simulation alone: ctrl+h ends the help text at once and h hides the HUD. The keys are
// typed with the pointer over the bottom row (screen coordinates), where no brush
// cursor is drawn.
inline void HideGameHud(int pointerX = 700, int pointerY = 932)
{
    RunCommand("xdotool mousemove " + std::to_string(pointerX) + " " + std::to_string(pointerY) +
               " sleep 0.2 key ctrl+h sleep 0.1 key h sleep 0.3");
}

// The desktop's close request through the project's helper; true when it was sent.
inline bool SendCloseRequest(unsigned long window)
{
    const std::string command = std::string(SILTBOX_CLOSE_WINDOW) + " " + std::to_string(window);
    return RetryUntil([&] { return std::system(command.c_str()) == 0; }, 100);
}

// A display name on which no X server answers (a connection to it is refused); empty
// when every number tried has a server.
inline std::string DisplayWithoutServer()
{
    for (int number = 900; number < 1000; number++)
    {
        const std::string name = ":" + std::to_string(number);
        if (std::system(("DISPLAY=" + name + " xdotool getmouselocation >/dev/null 2>&1").c_str()) != 0)
            return name;
    }
    return {};
}

// The real program of the build, run with the given arguments and its output streams
// in files of the folder; on the test's display, on none, or on the named one.
class RunningProgram
{
public:
    RunningProgram(const std::vector<std::string> &arguments, const std::string &folder, bool withDisplay = true,
                   const std::string &displayName = {})
        : folder(folder)
    {
        pid = fork();
        if (pid == 0)
        {
            const int out = open((folder + "/stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open((folder + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            if (!withDisplay)
                unsetenv("DISPLAY");
            else if (!displayName.empty())
                setenv("DISPLAY", displayName.c_str(), 1);
            std::vector<char *> argv;
            argv.push_back(const_cast<char *>(SILTBOX_EXECUTABLE));
            for (const std::string &argument : arguments)
                argv.push_back(const_cast<char *>(argument.c_str()));
            argv.push_back(nullptr);
            execv(SILTBOX_EXECUTABLE, argv.data());
            _exit(127);
        }
    }
    ~RunningProgram()
    {
        if (pid > 0 && !status)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // The exit status once the program has ended within the bound; none while it runs.
    std::optional<int> WaitForExit(int boundMs = WaitBoundMs)
    {
        RetryUntil(
            [&] {
                int raw = 0;
                if (!status && waitpid(pid, &raw, WNOHANG) == pid)
                    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                return status.has_value();
            },
            20, boundMs);
        return status;
    }
    void Signal(int signal) const { kill(pid, signal); }
    std::string StandardError() const { return ReadWholeFile(folder + "/stderr.txt"); }

private:
    std::string folder;
    pid_t pid = -1;
    std::optional<int> status;
};

// Sends the desktop's close request and waits for the program to end; the request is sent
// again each time it has not ended within 5 s (a request that arrives while SDL re-creates
// its video mode after a scale change can be lost), until the bound against a hang. The
// exit status, none when it never ended.
inline std::optional<int> CloseAndWaitForExit(RunningProgram &program, unsigned long window)
{
    for (int attempt = 0; attempt < WaitBoundMs / 5000; attempt++)
    {
        if (!SendCloseRequest(window))
            return program.WaitForExit(0);
        if (const std::optional<int> status = program.WaitForExit(5000))
            return status;
    }
    return std::nullopt;
}
