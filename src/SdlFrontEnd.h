// The front end's state and its SDL-facing operations: the video mode, event
// translation and the frame blits. Only the front end, the clipboard and the crash
// screen include this.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>

#include "FrontEnd.h"
#include "WindowIcon.h"

extern SDL_Surface *screenSurface;
extern int currentScale;
extern bool currentFullscreen;
extern float inverseScale;
extern int desktopWidth;
extern int desktopHeight;
extern SDL_SysWMinfo windowManagerInfo;
extern int lastMouseX;
extern int lastMouseY;
extern bool showLargeScreenPrompt;
extern std::uint32_t lastClientTick;

// Records scale and full screen and sets the 32-bit software video mode of
// 1617·scale by 940·scale; null when SDL refuses.
SDL_Surface *SetVideoMode(int scale, bool fullscreen);
// One SDL event to the engine.
void HandleSdlEvent(SDL_Event event);

// Event translation, shared by HandleSdlEvent and its tests.
// A keypad key without a character becomes the cursor key it stands for (0, 3 and 9
// become no key); any other key keeps its symbol.
int TranslateKeypad(int key, unsigned short character);
// A window coordinate in frame pixels: multiplied by inverseScale, truncated.
int FrameCoordinate(int windowCoordinate);

// The blit behind BlitScreen and BlitScreenDouble: the frame to any surface, each
// frame pixel scale × scale destination pixels, composed as an anaglyph when depth
// is not 0. Does nothing for a null surface or one that cannot be locked.
void BlitFrame(SDL_Surface *surface, const Pixel *frame, int scale, int depth);
// The anaglyph composition of one frame pixel at depth D (either sign).
Pixel AnaglyphPixel(const Pixel *frame, int x, int y, int depth);
// The arrow at (tipX, tipY), clipped to the frame.
void DrawCursorArrow(Pixel *frame, int tipX, int tipY);

