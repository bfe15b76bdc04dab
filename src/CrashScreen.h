// The screen shown when the program cannot go on, and the fatal-signal handler that
// brings it up.
#pragma once

#include <atomic>
#include <string>

class Canvas;

// Tints the frame and writes the title, the details and the body, all starting at the
// body's centred x, over a width × height screen.
void DrawCrashScreen(Canvas &canvas, int width, int height, const std::string &message);
// Draws the crash screen over the current frame and shows it until the window is
// closed, then ends the process with status 255. Never returns.
[[noreturn]] void ShowCrashScreen(const char *message);
// The handler of SIGSEGV, SIGFPE, SIGILL and SIGABRT; returns at once for any other.
void HandleFatalSignal(int signal);
// Shows the crash screen when a signal left its message for the main loop (see below);
// returns at once otherwise.
void ShowPendingCrashScreen();

// Above 0 while the main thread is inside an SDL or X11 call of the front end; a crash
// screen asked for by a signal from elsewhere then waits for ShowPendingCrashScreen.
extern std::atomic<int> frontEndCallDepth;
class FrontEndCallScope
{
public:
    FrontEndCallScope() { frontEndCallDepth++; }
    ~FrontEndCallScope() { frontEndCallDepth--; }
    FrontEndCallScope(const FrontEndCallScope &) = delete;
    FrontEndCallScope &operator=(const FrontEndCallScope &) = delete;
};

// Installs HandleFatalSignal for the four signals, in that order, on an alternate
// stack, with the calling thread as the one that shows the screen.
void InstallFatalSignalHandlers();
