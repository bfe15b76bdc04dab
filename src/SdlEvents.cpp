// SDL's events to the toolkit engine.
#include "ClipboardX11.h"
#include "SdlFrontEnd.h"
#include "ui/Engine.h"
#include "ui/KeyCodes.h"
#include "ui/Window.h"

namespace
{
struct KeyFlags
{
    bool shift, ctrl, alt;
};

KeyFlags FlagsOf(SDLMod mod)
{
    // ModShift, ModCtrl and ModAlt each cover the left and the right key, so any bit left by the
    // mask counts as held; comparing with the whole mask would demand both keys.
    return {(mod & ModShift) != 0, (mod & ModCtrl) != 0, (mod & ModAlt) != 0};
}

void RememberPointer(int x, int y)
{
    // Frame pixels, not window coordinates: DrawSoftwareCursor uses the pair unscaled as the tip
    // of its arrow.
    lastMouseX = x;
    lastMouseY = y;
}

// The desktop's close request. Without fast quit the current window is offered its exit
// first, so that a dialogue answers Cancel and deletes itself (and a blocking one ends
// its nested loop); only a window that stays current is closed as the engine does it.
void HandleCloseRequest(ui::Engine &engine)
{
    if (engine.FastQuit)
    {
        engine.Quit();
        return;
    }
    ui::Window *window = engine.CurrentWindow;
    if (window)
    {
        window->OnTryExit(ui::Window::EscapeKey);
        // Both facts are noted before CloseWindow runs, so that what closing changes cannot sway
        // them.
        const bool destroy = window->DestroyPending;
        const bool stillCurrent = engine.CurrentWindow == window;
        // If OnTryExit has already made another window current, that one must not be closed by the
        // same request.
        if (stillCurrent && engine.CloseWindow())
            engine.Quit();
        // Left until last because nothing after it uses the window pointer.
        if (destroy)
            window->SelfDestruct();
        return;
    }
    if (engine.CloseWindow())
        engine.Quit();
}
} // namespace

void HandleSdlEvent(SDL_Event event)
{
    ui::Engine &engine = ui::Engine::Instance();
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        const unsigned short character = event.key.keysym.unicode;
        const int key = TranslateKeypad(event.key.keysym.sym, character);
        const KeyFlags flags = FlagsOf(event.key.keysym.mod);
        if (event.type == SDL_KEYDOWN)
            engine.ForwardKeyPress(key, character, flags.shift, flags.ctrl, flags.alt);
        else
            engine.ForwardKeyRelease(key, character, flags.shift, flags.ctrl, flags.alt);
        break;
    }
    case SDL_MOUSEMOTION:
    {
        const int x = FrameCoordinate(event.motion.x), y = FrameCoordinate(event.motion.y);
        engine.ForwardMouseMove(x, y);
        RememberPointer(x, y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    {
        const int x = FrameCoordinate(event.button.x), y = FrameCoordinate(event.button.y);
        // SDL 1.2 reports a wheel notch as a button press followed by a release. The press becomes
        // one step here, up as 1 and down as -1, and does not reach ForwardMouseDown.
        if (event.button.button == SDL_BUTTON_WHEELUP)
            engine.ForwardMouseWheel(x, y, 1);
        else if (event.button.button == SDL_BUTTON_WHEELDOWN)
            engine.ForwardMouseWheel(x, y, -1);
        else
            engine.ForwardMouseDown(x, y, event.button.button);
        RememberPointer(x, y);
        break;
    }
    case SDL_MOUSEBUTTONUP:
    {
        const int x = FrameCoordinate(event.button.x), y = FrameCoordinate(event.button.y);
        // The release half of a wheel notch is dropped, since the engine was given no matching
        // press; the pointer position is still recorded.
        if (event.button.button != SDL_BUTTON_WHEELUP && event.button.button != SDL_BUTTON_WHEELDOWN)
            engine.ForwardMouseUp(x, y, event.button.button);
        RememberPointer(x, y);
        break;
    }
    case SDL_QUIT:
        HandleCloseRequest(engine);
        break;
    case SDL_SYSWMEVENT:
        // The event member is a union, and its xevent holds meaningful data only when the
        // subsystem is X11.
        if (event.syswm.msg && event.syswm.msg->subsystem == SDL_SYSWM_X11)
            HandleClipboardEvent(event.syswm.msg->event.xevent);
        break;
    default:
        break;
    }
}
