// The start of the interface tools' icons: a new black image of the size with a
// one-pixel frame of (159, 159, 159) on all four sides; the caller owns it.
#pragma once

class ImageBuffer;

ImageBuffer *FramedToolIcon(int width, int height);
