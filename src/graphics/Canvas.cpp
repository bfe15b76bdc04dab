// The canvas's own frame.
#include "graphics/Canvas.h"

#include "common/WindowSizes.h"
#include "graphics/ImageBuffer.h"

// Left uncleared: the toolkit engine clears the frame at the start of every frame.
Canvas::Canvas() : FrameSurface(new Pixel[WINDOWW * WINDOWH]), ownFrame(frame)
{
}

Canvas::~Canvas()
{
    delete[] ownFrame;
}

ImageBuffer *Canvas::DumpFrame() const
{
    return new ImageBuffer(frame, WINDOWW, WINDOWH);
}
