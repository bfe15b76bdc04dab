// The icons installed on the desktop, as PNG files with alpha: the save type's in two sizes
// and the program's own.
#pragma once

#include <vector>

// The save type's icon of 32 or 16 pixels; empty for any other size.
std::vector<unsigned char> SaveTypeIconPng(int size);
// The program's icon of 48 pixels, the picture of the window icon.
std::vector<unsigned char> ProgramIconPng();
