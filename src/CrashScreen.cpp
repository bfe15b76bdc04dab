// The crash screen. It is shown on the main thread only: a fault on another thread
// parks that thread and interrupts the main thread, which then shows it. A second
// fatal signal, or one raised while the screen is up, ends the process at once.
#include "CrashScreen.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "SdlFrontEnd.h"
#include "graphics/Canvas.h"
#include "ui/Engine.h"

namespace
{
// 0 until the crash screen starts; then every further fatal signal ends the process.
std::atomic<int> crashing{0};
pthread_t mainThread;
// The message a parked thread leaves for the main thread.
std::atomic<const char *> pendingMessage{nullptr};
// The signal that asks the main thread to show the pending message.
const int showCrashSignal = SIGUSR2;

const char *SignalMessage(int signal)
{
    switch (signal)
    {
    case SIGSEGV:
        return "Memory read/write error";
    case SIGFPE:
        return "Floating point exception";
    case SIGILL:
        return "Program execution exception";
    case SIGABRT:
        return "Unexpected program abort";
    default:
        return nullptr;
    }
}

[[noreturn]] void EndAtOnce()
{
    _exit(255);
}

[[noreturn]] void RunCrashScreen(const char *message)
{
    ui::Engine &engine = ui::Engine::Instance();
    if (engine.Canvas)
        DrawCrashScreen(*engine.Canvas, engine.Width, engine.Height, message);
    for (;;)
    {
        SDL_Event event;
        event.type = 0;
        if (!SDL_PollEvent(&event))
        {
            if (engine.Canvas)
            {
                if (engine.Scale == 2)
                    BlitScreenDouble(engine.Canvas->GetFrame(), 2);
                else
                    BlitScreen(engine.Canvas->GetFrame());
            }
            SDL_Delay(10);
            continue;
        }
        // The program's destructors do not run: the state they would save is suspect.
        if (event.type == SDL_QUIT)
            EndAtOnce();
    }
}

void ShowPendingCrash(int)
{
    const char *message = pendingMessage.load();
    RunCrashScreen(message ? message : "");
}

void Install(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    // Not deferred: a fault inside the handler reaches it again and ends the process.
    action.sa_flags = SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}
} // namespace

void ShowCrashScreen(const char *message)
{
    if (crashing.exchange(1) != 0)
        EndAtOnce();
    RunCrashScreen(message);
}

void HandleFatalSignal(int signal)
{
    const char *message = SignalMessage(signal);
    if (!message)
        return;
    if (crashing.exchange(1) != 0)
        EndAtOnce();
    if (pthread_equal(pthread_self(), mainThread))
        RunCrashScreen(message);
    // Another thread: leave the message, wake the main thread and stay parked, so that
    // only the main thread draws and takes events.
    pendingMessage.store(message);
    pthread_kill(mainThread, showCrashSignal);
    for (;;)
        pause();
}

void InstallFatalSignalHandlers()
{
    mainThread = pthread_self();
    // A stack overflow is a SIGSEGV too: its handler needs a stack of its own.
    static std::vector<char> alternateStack(1 << 20);
    stack_t stack = {};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);
    Install(showCrashSignal, ShowPendingCrash);
    for (int signal : {SIGSEGV, SIGFPE, SIGILL, SIGABRT})
        Install(signal, HandleFatalSignal);
}
