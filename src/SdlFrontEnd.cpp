// The front end's state, SDL's start and the video mode, and the thin SDL wrappers.
#include "SdlFrontEnd.h"

#include <cstdio>
#include <cstdlib>

#include "common/WindowSizes.h"
#include "ui/KeyCodes.h"

// The toolkit's key codes and modifier bits are SDL's, handed on as they come.
static_assert(KeyBackspace == SDLK_BACKSPACE && KeyTab == SDLK_TAB && KeyReturn == SDLK_RETURN &&
              KeyEscape == SDLK_ESCAPE && KeyBackquote == SDLK_BACKQUOTE && KeyDelete == SDLK_DELETE);
// TranslateKeypad relies on SDL numbering the keypad digits and then the period without a gap, as
// its range test covers them all with two comparisons.
static_assert(KeyKeypad0 == SDLK_KP0 && KeyKeypad1 == SDLK_KP1 && KeyKeypad2 == SDLK_KP2 && KeyKeypad4 == SDLK_KP4 &&
              KeyKeypad5 == SDLK_KP5 && KeyKeypad6 == SDLK_KP6 && KeyKeypad7 == SDLK_KP7 && KeyKeypad8 == SDLK_KP8 &&
              KeyKeypadPeriod == SDLK_KP_PERIOD && KeyKeypadEnter == SDLK_KP_ENTER);
static_assert(KeyUp == SDLK_UP && KeyDown == SDLK_DOWN && KeyRight == SDLK_RIGHT && KeyLeft == SDLK_LEFT &&
              KeyInsert == SDLK_INSERT && KeyHome == SDLK_HOME && KeyEnd == SDLK_END);
static_assert(KeyF1 == SDLK_F1 && KeyF2 == SDLK_F2 && KeyF3 == SDLK_F3 && KeyF5 == SDLK_F5);
static_assert(KeyRightShift == SDLK_RSHIFT && KeyLeftShift == SDLK_LSHIFT && KeyRightCtrl == SDLK_RCTRL &&
              KeyLeftCtrl == SDLK_LCTRL && KeyRightAlt == SDLK_RALT && KeyLeftAlt == SDLK_LALT);
// The combined masks are checked as well as the single bits, because FlagsOf applies them straight
// to SDL's modifier state.
static_assert(ModLeftShift == KMOD_LSHIFT && ModRightShift == KMOD_RSHIFT && ModShift == KMOD_SHIFT &&
              ModLeftCtrl == KMOD_LCTRL && ModRightCtrl == KMOD_RCTRL && ModCtrl == KMOD_CTRL &&
              ModLeftAlt == KMOD_LALT && ModRightAlt == KMOD_RALT && ModAlt == KMOD_ALT);

SDL_Surface *screenSurface = nullptr;
int currentScale = 1;
bool currentFullscreen = false;
// The factor FrameCoordinate multiplies by. SetVideoMode does not update it, so a change of scale
// has to set it separately.
float inverseScale = 1.0f;
int desktopWidth = 0;
int desktopHeight = 0;
SDL_SysWMinfo windowManagerInfo;
int lastMouseX = 0;
int lastMouseY = 0;
bool showLargeScreenPrompt = false;
std::uint32_t lastClientTick = 0;

int OpenSdl()
{
    // The front end lives on X11 (the clipboard and the window information need it):
    // without a display SDL must fail rather than fall back to drawing on a terminal.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
    {
        std::fprintf(stderr, "Initializing SDL: %s\n", SDL_GetError());
        return 1;
    }
    // This must come before the first SDL_SetVideoMode: until then SDL reports the desktop's size
    // here, afterwards the size of the window.
    const SDL_VideoInfo *desktop = SDL_GetVideoInfo();
    desktopWidth = desktop->current_w;
    desktopHeight = desktop->current_h;
    // SDL 1.2 leaves the unicode field at 0 unless this is on, and TranslateKeypad would then turn
    // typed keypad digits into cursor keys.
    SDL_EnableUNICODE(1);
    // SDL reads the pixels and the mask without changing them.
    SDL_Surface *icon = SDL_CreateRGBSurfaceFrom(const_cast<unsigned char *>(WindowIconPixels()), IconSize,
                                                 IconSize, 24, IconSize * 3, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    // SDL 1.2 wants the icon set before the first video mode, so this cannot move after
    // SetVideoMode.
    SDL_WM_SetIcon(icon, const_cast<unsigned char *>(WindowIconMask()));
    // Frees only the surface; the pixels it was made from stay with the icon's own storage.
    SDL_FreeSurface(icon);
    SDL_WM_SetCaption("Siltbox", "Siltbox");
    std::atexit(SDL_Quit);
    return 0;
}

SDL_Surface *SetVideoMode(int scale, bool fullscreen)
{
    // Recorded before SDL is asked, so both hold the requested mode even when null is returned.
    currentScale = scale;
    currentFullscreen = fullscreen;
    const Uint32 flags = SDL_SWSURFACE | (fullscreen ? SDL_FULLSCREEN : 0);
    // Scale 2, for example, asks for 3234 by 1880 pixels.
    return SDL_SetVideoMode(WINDOWW * scale, WINDOWH * scale, 32, flags);
}

int TranslateKeypad(int key, unsigned short character)
{
    // A character means the key typed something, so it keeps its symbol: KeyKeypad7 with '7' stays
    // as it is, while with 0 it becomes KeyHome. Keys above the period, such as keypad Enter, pass
    // through as well.
    if (character != 0 || key < KeyKeypad0 || key > KeyKeypadPeriod)
        return key;
    switch (key)
    {
    case KeyKeypad1:
        return KeyEnd;
    case KeyKeypad2:
        return KeyDown;
    case KeyKeypad4:
        return KeyLeft;
    case KeyKeypad6:
        return KeyRight;
    case KeyKeypad7:
        return KeyHome;
    case KeyKeypad8:
        return KeyUp;
    case KeyKeypadPeriod:
        return KeyDelete;
    // Has no cursor key to stand for, but keeps its symbol instead of falling to the 0 below.
    case KeyKeypad5:
        return key;
    default: // keypad 0, 3 and 9
        return 0;
    }
}

int FrameCoordinate(int windowCoordinate)
{
    // The cast drops the fraction towards zero: with a factor of 0.5, 301 gives 150 and -1 gives
    // 0.
    return int(float(windowCoordinate) * inverseScale);
}

void SetCursorVisible(int show)
{
    SDL_ShowCursor(show);
}

int GetTicks()
{
    return int(SDL_GetTicks());
}

int GetModifierState()
{
    return int(SDL_GetModState());
}
