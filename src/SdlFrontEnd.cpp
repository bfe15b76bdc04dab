// The front end's state, SDL's start and the video mode, and the thin SDL wrappers.
#include "SdlFrontEnd.h"

#include <cstdio>
#include <cstdlib>

#include "simulation/SimulationConfig.h"

SDL_Surface *screenSurface = nullptr;
int currentScale = 1;
bool currentFullscreen = false;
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
    const SDL_VideoInfo *desktop = SDL_GetVideoInfo();
    desktopWidth = desktop->current_w;
    desktopHeight = desktop->current_h;
    SDL_EnableUNICODE(1);
    // SDL reads the pixels and the mask without changing them.
    SDL_Surface *icon = SDL_CreateRGBSurfaceFrom(const_cast<unsigned char *>(WindowIconPixels()), IconSize,
                                                 IconSize, 24, IconSize * 3, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    SDL_WM_SetIcon(icon, const_cast<unsigned char *>(WindowIconMask()));
    SDL_FreeSurface(icon);
    SDL_WM_SetCaption("Siltbox", "Siltbox");
    std::atexit(SDL_Quit);
    return 0;
}

SDL_Surface *SetVideoMode(int scale, bool fullscreen)
{
    currentScale = scale;
    currentFullscreen = fullscreen;
    const Uint32 flags = SDL_SWSURFACE | (fullscreen ? SDL_FULLSCREEN : 0);
    return SDL_SetVideoMode(WINDOWW * scale, WINDOWH * scale, 32, flags);
}

int TranslateKeypad(int key, unsigned short character)
{
    if (character != 0 || key < SDLK_KP0 || key > SDLK_KP_PERIOD)
        return key;
    switch (key)
    {
    case SDLK_KP1:
        return SDLK_END;
    case SDLK_KP2:
        return SDLK_DOWN;
    case SDLK_KP4:
        return SDLK_LEFT;
    case SDLK_KP6:
        return SDLK_RIGHT;
    case SDLK_KP7:
        return SDLK_HOME;
    case SDLK_KP8:
        return SDLK_UP;
    case SDLK_KP_PERIOD:
        return SDLK_DELETE;
    case SDLK_KP5:
        return key;
    default: // keypad 0, 3 and 9
        return 0;
    }
}

int FrameCoordinate(int windowCoordinate)
{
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
