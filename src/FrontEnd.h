// The front end's operations that callers outside it use; none of them needs SDL's
// headers. The SDL-facing part is SdlFrontEnd.h.
#pragma once

#include "graphics/Pixel.h"

// Starts SDL's video, reads the desktop size, sets the icon and caption; 0 on
// success, 1 (after a line on the standard error stream) when SDL cannot start.
int OpenSdl();
// Runs frames until the engine stops, or until a nested loop is broken.
void MainLoop();
// The 1617 × 940 frame to the window at scale 1, and at scale 2 (rowsPerFrameRow 2).
void BlitScreen(Pixel *frame);
void BlitScreenDouble(Pixel *frame, int rowsPerFrameRow);
// The 19-row arrow with its tip at the last pointer position, clipped to the frame.
void DrawSoftwareCursor(Pixel *frame);
// 1 shows the system pointer, 0 hides it.
void SetCursorVisible(int show);
// Milliseconds since SDL started.
int GetTicks();
// SDL's modifier bits as they are now.
int GetModifierState();
