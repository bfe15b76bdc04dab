#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "CrashScreen.h"
#include "WaitUntil.h"
#include "client/OnlineAddresses.h"
#include "graphics/PictureFiles.h"
#include "graphics/SharedCanvasTest.h"

namespace
{
class CrashScreenDrawing : public SharedCanvasTest
{
protected:
    // The leftmost column of the rows y..y+9 where the text changed the tint.
    static int FirstTextColumn(int y)
    {
        for (int x = 0; x < WINDOWW; x++)
            for (int row = y; row < y + 10; row++)
                if (At(x, row) != PixRGB(13, 93, 138))
                    return x;
        return -1;
    }
    static bool RowsUntouched(int y0, int y1)
    {
        for (int y = y0; y < y1; y++)
            for (int x = 0; x < WINDOWW; x++)
                if (At(x, y) != PixRGB(13, 93, 138))
                    return false;
        return true;
    }
};
} // namespace

TEST_F(CrashScreenDrawing, TintAndTextPlaces)
{
    DrawCrashScreen(*canvas, WINDOWW, WINDOWH, "boom");
    WritePng(ImageBuffer(canvas->GetFrame(), WINDOWW, WINDOWH), "crash-drawing.png");
    EXPECT_EQ(At(0, 0), PixRGB(13, 93, 138));
    EXPECT_EQ(At(WINDOWW - 1, WINDOWH - 1), PixRGB(13, 93, 138));

    const std::string body = "An unrecoverable fault has occurred, please report the error by visiting the "
                             "website below\n" +
                             std::string(ProjectWebsite);
    int width = 0, height = 0;
    Canvas::TextSize(body, width, height);
    const int x = 808 - width / 2;
    // Every text starts at the body's x; "E", "D" and "A" all have ink in their first column.
    for (int y : {370, 384, 398, 410})
        EXPECT_EQ(FirstTextColumn(y), x) << y;
    EXPECT_TRUE(RowsUntouched(0, 370));
    EXPECT_TRUE(RowsUntouched(422, WINDOWH));
}

TEST_F(CrashScreenDrawing, PlacesDoNotDependOnTheMessage)
{
    DrawCrashScreen(*canvas, WINDOWW, WINDOWH, std::string(400, 'W') + "\nsecond line");
    const int x = FirstTextColumn(398);
    EXPECT_EQ(FirstTextColumn(370), x);
    EXPECT_EQ(FirstTextColumn(384), x);
}

// Whether the thread of this process sleeps in the kernel, by the state in its /proc entry.
bool Asleep(pid_t thread)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
}

// The signal roads, in child processes: no window exists, so the screen's loop only waits.
TEST(FatalSignals, OtherSignalsReturnAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A screen shown for them would never return; the alarm ends such a child.
    EXPECT_EXIT(
        {
            alarm(60);
            HandleFatalSignal(SIGUSR1);
            HandleFatalSignal(SIGTERM);
            ShowPendingCrashScreen(); // returns at once: no message was left for the main loop
            std::_Exit(7);
        },
        testing::ExitedWithCode(7), "");
}

TEST(FatalSignalsDeathTest, ASecondFatalSignalEndsTheProcessWithStatus255)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            InstallFatalSignalHandlers();
            // The second fault comes while the screen for the first is up: from here on
            // the main thread sleeps only in the screen's loop.
            static std::atomic<pid_t> faulting{0};
            std::thread([] {
                WaitUntil([] { return faulting != 0 && Asleep(faulting); });
                raise(SIGABRT);
            }).detach();
            faulting = pid_t(syscall(SYS_gettid));
            raise(SIGSEGV);
        },
        testing::ExitedWithCode(255), "");
}

TEST(FatalSignalsDeathTest, AFaultOnAWorkerParksItAndTheMainThreadShowsTheScreen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            InstallFatalSignalHandlers();
            static std::atomic<pid_t> mainThread{pid_t(syscall(SYS_gettid))};
            // A watcher: the main thread below never sleeps (it only yields), so once it
            // sleeps the crash screen's loop has taken it over. It starts before the
            // faulting thread: the screen can take the main thread over at any point, also
            // while it would still be starting the watcher.
            static std::atomic<pid_t> faulting{0};
            std::thread([] {
                // The faulting thread parks once it has woken the main thread.
                WaitUntil([] { return faulting != 0 && Asleep(faulting); });
                _exit(WaitUntil([] { return Asleep(mainThread); }) ? 42 : 3);
            }).detach();
            std::thread([] {
                faulting = pid_t(syscall(SYS_gettid));
                raise(SIGFPE);
            }).detach();
            for (;;)
                std::this_thread::yield();
        },
        testing::ExitedWithCode(42), "");
}
