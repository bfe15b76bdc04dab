// The crash screen. It is shown on the main thread only: a fault on another thread
// parks that thread and interrupts the main thread, which then shows it. A second
// fatal signal, or one raised while the screen is up, ends the process at once.
//
// The screen's own SDL and X11 calls must not run inside an SDL or X11 call that the
// signal interrupted (Xlib would wait for itself). A signal that interrupts the main
// thread there, and that did not arise from the code under way (a signal sent from
// outside the process, or the wake-up from a parked thread), leaves its message for the
// main loop, which shows the screen as soon as that call has returned.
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

std::atomic<int> frontEndCallDepth{0};

namespace
{
// 0 until the crash screen starts; then every further fatal signal ends the process.
std::atomic<int> crashing{0};
pthread_t mainThread;
// The message left for the main thread, by a parked thread or a deferred signal.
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

bool InsideFrontEndCall()
{
    return frontEndCallDepth.load() > 0;
}

void WakeMainThread(int)
{
    if (InsideFrontEndCall())
        return; // the main loop shows it when the call returns
    const char *message = pendingMessage.load();
    RunCrashScreen(message ? message : "");
}

// deferrable: the signal did not arise from the code it interrupted.
void HandleFatal(int signal, bool deferrable)
{
    const char *message = SignalMessage(signal);
    if (!message)
        return;
    if (crashing.exchange(1) != 0)
        EndAtOnce();
    if (pthread_equal(pthread_self(), mainThread))
    {
        if (deferrable && InsideFrontEndCall())
        {
            pendingMessage.store(message);
            return;
        }
        RunCrashScreen(message);
    }
    // Another thread: leave the message, wake the main thread and stay parked, so that
    // only the main thread draws and takes events.
    pendingMessage.store(message);
    pthread_kill(mainThread, showCrashSignal);
    for (;;)
        pause();
}

void HandleFatalSignalInfo(int signal, siginfo_t *info, void *)
{
    // Sent from outside the process (kill), rather than a fault or a raise() of its own.
    const bool fromOutside = info && info->si_code <= 0 && info->si_pid != getpid();
    HandleFatal(signal, fromOutside);
}

void Install(int signal, void (*handler)(int, siginfo_t *, void *))
{
    struct sigaction action = {};
    action.sa_sigaction = handler;
    // Not deferred: a fault inside the handler reaches it again and ends the process.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void InstallWakeUp()
{
    struct sigaction action = {};
    action.sa_handler = WakeMainThread;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(showCrashSignal, &action, nullptr);
}
} // namespace

void ShowCrashScreen(const char *message)
{
    if (crashing.exchange(1) != 0)
        EndAtOnce();
    RunCrashScreen(message);
}

void ShowPendingCrashScreen()
{
    if (const char *message = pendingMessage.load())
        RunCrashScreen(message);
}

void HandleFatalSignal(int signal)
{
    HandleFatal(signal, false);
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
    InstallWakeUp();
    for (int signal : {SIGSEGV, SIGFPE, SIGILL, SIGABRT})
        Install(signal, HandleFatalSignalInfo);
}
