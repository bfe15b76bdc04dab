// The frame loop and the two blits of the engine's frame to the window.
#include "CrashScreen.h"
#include "FrameTimer.h"
#include "LargeScreen.h"
#include "SdlFrontEnd.h"
#include "client/Client.h"
#include "graphics/Canvas.h"
#include "ui/Engine.h"

namespace
{
// An SDL call of the loop; a crash screen that a signal asked for meanwhile comes up
// as soon as it returns.
template <typename Call> auto FrontEndCall(Call call)
{
    struct AfterCall
    {
        ~AfterCall() { ShowPendingCrashScreen(); }
    } after;
    FrontEndCallScope scope;
    return call();
}

void TakePendingEvents()
{
    SDL_Event event;
    event.type = 0;
    while (FrontEndCall([&] { return SDL_PollEvent(&event); }))
    {
        HandleSdlEvent(event);
        event.type = 0;
    }
}

// A scale or full-screen flag changed by the options, the scripts or the large-screen
// question takes effect here.
void ApplyVideoModeChange(ui::Engine &engine)
{
    if (engine.Scale == currentScale && engine.Fullscreen == currentFullscreen)
        return;
    screenSurface = SetVideoMode(engine.Scale, engine.Fullscreen);
    inverseScale = 1.0f / float(currentScale);
}

void BlitEngineFrame(ui::Engine &engine)
{
    if (!engine.Canvas)
        return;
    Pixel *frame = engine.Canvas->GetFrame();
    if (engine.Scale == 2)
        BlitScreenDouble(frame, 2);
    else
        BlitScreen(frame);
}
} // namespace

void BlitScreen(Pixel *frame)
{
    if (!screenSurface)
        return;
    const int depth = ui::Engine::Instance().Depth3d;
    if (depth != 0)
        DrawSoftwareCursor(frame);
    BlitFrame(screenSurface, frame, 1, depth);
}

void BlitScreenDouble(Pixel *frame, int rowsPerFrameRow)
{
    if (!screenSurface)
        return;
    const int depth = ui::Engine::Instance().Depth3d;
    if (depth != 0)
        DrawSoftwareCursor(frame);
    BlitFrame(screenSurface, frame, rowsPerFrameRow, depth);
}

void MainLoop()
{
    ui::Engine &engine = ui::Engine::Instance();
    // A nested loop measures afresh.
    FrameTimer timer;
    for (;;)
    {
        if (!engine.Running)
            return;
        const Uint32 start = SDL_GetTicks();
        if (engine.Break)
        {
            engine.ClearBreak();
            return;
        }
        TakePendingEvents();
        if (engine.Break)
        {
            engine.ClearBreak();
            return;
        }
        engine.Tick();
        engine.Draw();
        FrontEndCall([&] { ApplyVideoModeChange(engine); });
        FrontEndCall([&] { BlitEngineFrame(engine); });

        const int delay = timer.LimitDelay(SDL_GetTicks() - start, engine.FpsLimit);
        if (delay > 0)
            FrontEndCall([&] { SDL_Delay(Uint32(delay)); });
        engine.SetFps(timer.MeasureRate(SDL_GetTicks() - start));

        if (start - lastClientTick > 1000)
        {
            lastClientTick = start;
            Client::Instance().Tick();
        }
        if (showLargeScreenPrompt)
        {
            showLargeScreenPrompt = false;
            ConfirmLargeScreen();
        }
    }
}
