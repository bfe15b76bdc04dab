// The window frame every layer draws into, and the simulation area at its top left.
#pragma once

constexpr int XRES = 1600; // simulation area width in pixels
constexpr int YRES = 900;  // simulation area height in pixels

// The window frame that the renderer and the toolkit draw into.
constexpr int WINDOWW = 1617;
constexpr int WINDOWH = 940;
