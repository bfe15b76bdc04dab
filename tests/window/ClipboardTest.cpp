// The clipboard against other X11 clients: xclip, and a second connection of the test
// that owns the selection and never answers. The SDL window opens in this process.
// Google Test comes before Xlib, whose None macro would clash with it.
#include "DisplayTools.h"

#include <X11/Xlib.h>

#include <future>

#include "Clipboard.h"
#include "WaitUntil.h"
#include "ClipboardX11.h"
#include "SdlFrontEnd.h"
#include "SdlTestWindow.h"
#include "ui/Engine.h"
#include "ui/Window.h"

namespace
{
class Clipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        OpenSdlWindowOnce();
    }

    // Runs the command on another thread while this one answers the window's events,
    // as the main loop would; the command's output.
    static std::string RunWhileAnswering(const std::string &command)
    {
        auto output = std::async(std::launch::async, [command] { return RunCommand(command); });
        while (output.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                HandleSdlEvent(event);
        }
        return output.get();
    }
    // The same, tried again while the answer is empty, within the bound against a hang: a
    // busy X server may turn the other program's connection away for a while.
    static std::string AnswerUntilNotEmpty(const std::string &command)
    {
        std::string output;
        StepUntil([&] { output = RunWhileAnswering(command); }, [&] { return !output.empty(); });
        return output;
    }

};
} // namespace

TEST_F(Clipboard, CopyReachesOtherProgramsWithItsZeroByte)
{
    PushClipboard("abc");
    const std::string withZero("abc\0", 4);
    EXPECT_EQ(AnswerUntilNotEmpty("xclip -o -selection clipboard -t STRING"), withZero);
    EXPECT_EQ(AnswerUntilNotEmpty("xclip -o -selection clipboard -t UTF8_STRING"), withZero);
    EXPECT_EQ(AnswerUntilNotEmpty("xclip -o -selection clipboard -t TARGETS"), "TARGETS\nSTRING\nUTF8_STRING\n");
    // Other targets are refused.
    EXPECT_EQ(RunWhileAnswering("xclip -o -selection clipboard -t image/png 2>/dev/null"), "");
}

TEST_F(Clipboard, PastesWhatAnotherProgramHolds)
{
    // xclip serves the selection from the background until it has answered once, from
    // the moment the selection's owner is no longer the one before.
    Display *other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const Atom clipboard = XInternAtom(other, "CLIPBOARD", False);
    const Window before = XGetSelectionOwner(other, clipboard);
    ASSERT_EQ(std::system("printf 'from xclip' | xclip -selection clipboard -i -l 1 >/dev/null 2>&1"), 0);
    const bool taken = WaitUntil([&] { return XGetSelectionOwner(other, clipboard) != before; });
    XCloseDisplay(other);
    ASSERT_TRUE(taken);
    EXPECT_EQ(PullClipboard(), "from xclip");
}

TEST_F(Clipboard, OwnCopyPastesBackEqual)
{
    PushClipboard("round trip ünïcode");
    EXPECT_EQ(PullClipboard(), "round trip ünïcode");
}

TEST_F(Clipboard, NoOwnerGivesEmptySilently)
{
    PushClipboard("mine");
    Display *display = windowManagerInfo.info.x11.display;
    windowManagerInfo.info.x11.lock_func();
    XSetSelectionOwner(display, clipboardAtom, None, CurrentTime);
    XSync(display, False);
    windowManagerInfo.info.x11.unlock_func();
    testing::internal::CaptureStdout();
    EXPECT_EQ(PullClipboard(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

namespace
{
// Pastes from its key handler, which runs inside the waiting paste.
class PastingWindow : public ui::Window
{
public:
    PastingWindow() : ui::Window(ui::Point(0, 0), ui::Point(1617, 940)) {}
    void OnKeyPress(int, std::uint16_t, bool, bool, bool) override
    {
        nestedResult = PullClipboard();
        pasted = true;
    }
    bool pasted = false;
    std::string nestedResult = "unset";
};
} // namespace

TEST_F(Clipboard, SilentOwnerGivesEmptyAfterTheBound)
{
    ui::Engine &engine = ui::Engine::Instance();
    PastingWindow window;
    engine.ShowWindow(&window);
    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_v;
    SDL_PushEvent(&key);

    Display *other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const Window owner = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(other, XInternAtom(other, "CLIPBOARD", False), owner, CurrentTime);
    XSync(other, False);
    const Uint32 start = SDL_GetTicks();
    EXPECT_EQ(PullClipboard(), "");
    EXPECT_GE(SDL_GetTicks() - start, PasteWaitMs);
    // The paste asked for while the first one waited got nothing.
    EXPECT_TRUE(window.pasted);
    EXPECT_EQ(window.nestedResult, "");
    engine.CloseWindow();
    XCloseDisplay(other);
}
