// The program's icon, shown as the window icon and installed on the desktop.
#pragma once

// 48 × 48 pixels of 3 bytes (the value 0xRRGGBB, low byte first) and its 1-bit mask
// (6 bytes a row, high bit first, a set bit shows the pixel).
constexpr int IconSize = 48;
const unsigned char *WindowIconPixels();
const unsigned char *WindowIconMask();
