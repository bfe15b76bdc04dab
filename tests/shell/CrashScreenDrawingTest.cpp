#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "CrashScreen.h"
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

// The signal roads, in child processes: no window exists, so the screen's loop only waits.
TEST(FatalSignals, OtherSignalsReturnAtOnce)
{
    HandleFatalSignal(SIGUSR1);
    HandleFatalSignal(SIGTERM);
    SUCCEED();
}

TEST(FatalSignalsDeathTest, ASecondFatalSignalEndsTheProcessWithStatus255)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            InstallFatalSignalHandlers();
            // The second fault comes while the screen for the first is up.
            std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                raise(SIGABRT);
            }).detach();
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
            static std::atomic<int> mainThreadPasses{0};
            // A watcher: the main thread's count stands still once the crash screen's
            // loop has taken it over.
            // A loaded machine may take a while to deliver the fault, so the watcher
            // looks for a still half second within ten seconds. It starts before the
            // faulting thread: the screen can take the main thread over at any point,
            // also while it would still be starting the watcher.
            std::thread([] {
                for (int look = 0; look < 20; look++)
                {
                    const int seen = mainThreadPasses.load();
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    if (mainThreadPasses.load() == seen)
                        _exit(42);
                }
                _exit(3);
            }).detach();
            std::thread([] { raise(SIGFPE); }).detach();
            for (;;)
            {
                mainThreadPasses++;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        },
        testing::ExitedWithCode(42), "");
}
