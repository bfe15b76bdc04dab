// Program entry: the command line, the data folder, the window, the toolkit engine and
// the game screen, the main loop, then the shutdown in its fixed order.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "Arguments.h"
#include "ClipboardX11.h"
#include "CommandLineSaves.h"
#include "CrashScreen.h"
#include "SdlFrontEnd.h"
#include "StartUpChoices.h"
#include "client/Client.h"
#include "graphics/Canvas.h"
// Xlib's event-type macros (through SDL's window-manager header) would rename the game
// controller's key operations.
#undef KeyPress
#undef KeyRelease
#include "common/WindowSizes.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "ui/Engine.h"

namespace
{
// Numbers too small to be normal become zero in single-precision vector arithmetic;
// the unit's other settings stay.
void FlushDenormalsToZero()
{
#if defined(__SSE__)
    _mm_setcsr(_mm_getcsr() | _MM_FLUSH_ZERO_ON);
#endif
}

// The video mode, window-manager events and the window's X11 connection; the process
// ends when there is no X11 window.
void OpenWindow(int scale, bool fullscreen)
{
    screenSurface = SetVideoMode(scale, fullscreen);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_VERSION(&windowManagerInfo.version);
    if (SDL_GetWMInfo(&windowManagerInfo) <= 0)
    {
        std::fputs("X11 setup failed, X11 window info not found", stderr);
        std::exit(-1);
    }
    InternClipboardAtoms();
}

void PrepareEngine(Client &client)
{
    ui::Engine &engine = ui::Engine::Instance();
    engine.Canvas = new Canvas();
    engine.Scale = currentScale;
    inverseScale = 1.0f / float(currentScale);
    engine.Fullscreen = currentFullscreen;
    engine.SetMaximumSize(desktopWidth, desktopHeight);
    engine.Start(WINDOWW, WINDOWH);
    engine.FastQuit = client.GetPrefBool("FastQuit", true);
}

GameController *RunGameScreen(const Arguments &arguments)
{
    ui::Engine &engine = ui::Engine::Instance();
    GameController *controller = new GameController();
    engine.ShowWindow(controller->GetView());
    if (ArgumentGiven(arguments, "open"))
        OpenLocalSave(controller, arguments.at("open"));
    if (ArgumentGiven(arguments, "sbxsave"))
        OpenOnlineSave(controller, arguments.at("sbxsave"));
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    engine.ForwardMouseMove(int(float(x) * inverseScale), int(float(y) * inverseScale));
    MainLoop();
    return controller;
}

void ShutDown(Client &client, GameController *controller)
{
    ui::Engine &engine = ui::Engine::Instance();
    client.SetPref("Scale", engine.Scale);
    // The screens wait for their requests as they go (the search screen joins its threads).
    client.AbortRequests();
    // A dialogue left open at the quit lies above the game window: the engine must hold
    // no window once the controller has deleted its own.
    while (engine.CurrentWindow)
        engine.CloseWindow();
    delete controller;
    delete engine.Canvas;
    engine.Canvas = nullptr;
    client.Shutdown();
}
} // namespace

int main(int argc, char *argv[])
{
    const Arguments arguments = ParseArguments(argc, argv);
    if (ArgumentGiven(arguments, "ddir") && chdir(arguments.at("ddir").c_str()) != 0)
    {
        // Files are then sought in the starting folder.
    }
    Client &client = Client::Instance();
    const StartUpChoices choices = ChooseStartUp(arguments, client);
    client.Initialise(choices.proxy);
    int scale = ValidScale(choices.scale);

    // Without SDL there is no window to type into: end here, after OpenSdl's message, as
    // a missing window does.
    if (OpenSdl() != 0)
        std::exit(-1);
    if (client.IsFirstRun() && IsLargeDesktop(desktopWidth, desktopHeight))
    {
        client.SetPref("Scale", 2);
        showLargeScreenPrompt = true;
        scale = 2;
    }
    OpenWindow(scale, choices.fullscreen);
    PrepareEngine(client);
    InstallFatalSignalHandlers();
    FlushDenormalsToZero();

    GameController *controller = nullptr;
    try
    {
        controller = RunGameScreen(arguments);
    }
    catch (const std::exception &error)
    {
        ShowCrashScreen(error.what());
    }
    ShutDown(client, controller);
    return 0;
}
