// SDL events through HandleSdlEvent to a window of the engine; synthetic events, no display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlFrontEnd.h"
#include "ui/Engine.h"
#include "ui/Window.h"

namespace
{
// Notes every hook the engine's dispatch reaches.
class RecordingWindow : public ui::Window
{
public:
    RecordingWindow(std::vector<std::string> &log, ui::Point position, ui::Point size)
        : ui::Window(position, size), log(log)
    {
    }
    void OnMouseDown(int x, int y, int button) override { Note("down", x, y, button); }
    void OnMouseUp(int x, int y, int button) override { Note("up", x, y, button); }
    void OnMouseMove(int x, int y, int, int) override { Note("move", x, y, 0); }
    void OnMouseWheel(int x, int y, int d) override { Note("wheel", x, y, d); }
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override
    {
        // The three flags are written as digits in the order shift, ctrl, alt: "011" is ctrl and
        // alt without shift.
        log.push_back("key " + std::to_string(key) + " " + std::to_string(character) + " " +
                      std::to_string(shift) + std::to_string(ctrl) + std::to_string(alt));
    }
    void OnKeyRelease(int key, std::uint16_t, bool, bool, bool) override
    {
        log.push_back("release " + std::to_string(key));
    }

private:
    void Note(const char *what, int x, int y, int value)
    {
        log.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                      std::to_string(value));
    }
    // The log is the fixture's and is shared by every window of a test, so entries stand in the
    // order of the calls whichever window got them. It must outlive the windows.
    std::vector<std::string> &log;
};

// A dialogue that answers the exit as a dialogue does: closes and deletes itself.
class ClosingDialogue : public RecordingWindow
{
public:
    using RecordingWindow::RecordingWindow;
    ~ClosingDialogue() override { deleted = true; }
    void OnTryExit(ExitCause cause) override
    {
        // For any other cause the dialogue stays open.
        if (cause != EscapeKey)
            return;
        // The test expects both effects by the time HandleSdlEvent returns: the window below is
        // current again and the destructor has run.
        CloseIfActive();
        DestroyAfterEvent();
    }
    // Static, because the dialogue is gone when the test reads it. The test must set it to false
    // first.
    static inline bool deleted = false;
};

class SdlEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::Engine &engine = ui::Engine::Instance();
        // A window left by an earlier test would lie under this one's and upset the checks of
        // CurrentWindow. If this fails the test body is skipped, but TearDown still runs.
        ASSERT_EQ(engine.CurrentWindow, nullptr);
        savedFastQuit = engine.FastQuit;
        engine.Start(1617, 940);
        bottom = new RecordingWindow(log, ui::Point(0, 0), ui::Point(1617, 940));
        engine.ShowWindow(bottom);
    }
    void TearDown() override
    {
        ui::Engine &engine = ui::Engine::Instance();
        // The engine lets go of the windows before bottom is deleted, so it is not left with a
        // pointer to a dead one.
        while (engine.CurrentWindow)
            engine.CloseWindow();
        // Closing a window does not delete it, so this is needed even after a test in which the
        // engine has closed bottom itself.
        delete bottom;
        engine.FastQuit = savedFastQuit;
        engine.Running = false;
        inverseScale = 1.0f;
    }

    static SDL_Event Button(Uint8 type, Uint8 button, Uint16 x, Uint16 y)
    {
        // Fields that are not set below stay zero. The type is the first member of each event
        // structure in the union, so both assignments write the same byte.
        SDL_Event event = {};
        event.type = type;
        event.button.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event Key(Uint8 type, SDLKey key, Uint16 character, SDLMod mod)
    {
        SDL_Event event = {};
        event.type = type;
        event.key.type = type;
        event.key.keysym.sym = key;
        event.key.keysym.unicode = character;
        event.key.keysym.mod = mod;
        return event;
    }
    static SDL_Event Quit()
    {
        SDL_Event event = {};
        event.type = SDL_QUIT;
        return event;
    }

    std::vector<std::string> log;
    // Stays null if SetUp stops at its ASSERT; the delete in TearDown then does nothing.
    RecordingWindow *bottom = nullptr;
    bool savedFastQuit = true;
};
} // namespace

TEST_F(SdlEvents, MouseAtScaleTwoAndTheWheel)
{
    // One surface pixel is half a frame pixel: (101, 51) becomes (50, 25).
    inverseScale = 0.5f;
    HandleSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 101, 51));
    HandleSdlEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 101, 51));
    EXPECT_EQ(lastMouseX, 50);
    EXPECT_EQ(lastMouseY, 25);
    // SDL reports a turn of the wheel as a press and a release of a button. Each pair must give
    // one wheel entry and no "down" or "up".
    HandleSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 20, 40));
    HandleSdlEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP, 20, 40));
    HandleSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 20, 40));
    HandleSdlEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELDOWN, 22, 42));
    // The release at (22, 42) moved the stored position to (11, 21), yet the second wheel entry
    // says 10 20: the press makes the entry, and the release only updates the position.
    EXPECT_EQ(lastMouseX, 11);
    EXPECT_EQ(lastMouseY, 21);
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 7;
    // 300 and 7 become 150 and 3, the half being dropped.
    HandleSdlEvent(motion);
    const std::vector<std::string> expected = {"down 50 25 1", "up 50 25 1", "wheel 10 20 1", "wheel 10 20 -1",
                                               "move 150 3 0"};
    EXPECT_EQ(log, expected);
}

TEST_F(SdlEvents, KeysAndModifiers)
{
    HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_KP8, 0, KMOD_NONE));
    HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_KP8, '8', KMOD_RSHIFT));
    HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_a, 'a', SDLMod(KMOD_LCTRL | KMOD_RALT)));
    HandleSdlEvent(Key(SDL_KEYUP, SDLK_KP_PERIOD, 0, KMOD_NONE));
    // Without a character keypad 8 arrives as the up key, 273; with '8', code 56, it stays 264.
    // The release is translated as well: the keypad period gives delete, 127.
    const std::vector<std::string> expected = {"key 273 0 000", "key 264 56 100", "key 97 97 011", "release 127"};
    EXPECT_EQ(log, expected);
}

TEST_F(SdlEvents, CloseWithFastQuitQuitsAtOnce)
{
    ui::Engine &engine = ui::Engine::Instance();
    engine.FastQuit = true;
    HandleSdlEvent(Quit());
    EXPECT_FALSE(engine.Running);
    // Quitting at once leaves the window open.
    EXPECT_EQ(engine.CurrentWindow, bottom);
}

TEST_F(SdlEvents, CloseWithoutFastQuitEndsTheDialogueFirst)
{
    ui::Engine &engine = ui::Engine::Instance();
    engine.FastQuit = false;
    ClosingDialogue::deleted = false;
    // The dialogue deletes itself while the event is handled, so the test keeps no pointer to it.
    engine.ShowWindow(new ClosingDialogue(log, ui::Point(-1, -1), ui::Point(240, 60)));
    HandleSdlEvent(Quit());
    // The dialogue answered, closed and deleted itself; the program runs on.
    EXPECT_TRUE(ClosingDialogue::deleted);
    EXPECT_EQ(engine.CurrentWindow, bottom);
    EXPECT_TRUE(engine.Running);
    // A window that ignores the exit is closed by the engine; the last one quits.
    engine.ShowWindow(new RecordingWindow(log, ui::Point(-1, -1), ui::Point(100, 100)));
    // The pointer is kept because the engine will close this window without deleting it; that is
    // left to the test.
    ui::Window *stubborn = engine.CurrentWindow;
    HandleSdlEvent(Quit());
    EXPECT_EQ(engine.CurrentWindow, bottom);
    EXPECT_TRUE(engine.Running);
    delete stubborn;
    // Only bottom is left, and it ignores the exit too, so closing it leaves no window and the
    // engine stops.
    HandleSdlEvent(Quit());
    EXPECT_FALSE(engine.Running);
    EXPECT_EQ(engine.CurrentWindow, nullptr);
}
