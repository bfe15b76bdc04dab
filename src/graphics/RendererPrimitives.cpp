// The canvas primitives over the renderer's current target: the frame surface's
// geometry, clipping and pixel arithmetic, aimed at `frame` (which may be the warp frame).
#include "graphics/FrameSurface.h"
#include "graphics/Renderer.h"

// Forwards each drawing call to a temporary FrameSurface built from the current value of `frame`.
// Because the surface is rebuilt per call, repointing `frame` redirects the very next primitive,
// and no surface state carries over between calls. Arguments pass through unchanged, with no range
// check at this level.
void Renderer::BlendPixel(int x, int y, int r, int g, int b, int a)
{
    FrameSurface(frame).BlendPixel(x, y, r, g, b, a);
}

void Renderer::AddPixel(int x, int y, int r, int g, int b, int a)
{
    FrameSurface(frame).AddPixel(x, y, r, g, b, a);
}

// The surface's int result is handed back as is, as in the other text methods.
int Renderer::DrawChar(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    return FrameSurface(frame).DrawChar(x, y, code, r, g, b, a);
}

int Renderer::AddChar(int x, int y, unsigned char code, int r, int g, int b, int a)
{
    return FrameSurface(frame).AddChar(x, y, code, r, g, b, a);
}

int Renderer::DrawText(int x, int y, const char *text, int r, int g, int b, int a)
{
    return FrameSurface(frame).DrawText(x, y, text, r, g, b, a);
}

// A string literal picks the const char * overload instead, so it is drawn without building a
// std::string.
int Renderer::DrawText(int x, int y, const std::string &text, int r, int g, int b, int a)
{
    return FrameSurface(frame).DrawText(x, y, text, r, g, b, a);
}

int Renderer::DrawTextOutlined(int x, int y, const std::string &text, int r, int g, int b, int a)
{
    return FrameSurface(frame).DrawTextOutlined(x, y, text, r, g, b, a);
}

void Renderer::DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a)
{
    FrameSurface(frame).DrawLine(x1, y1, x2, y2, r, g, b, a);
}

void Renderer::DrawRect(int x, int y, int w, int h, int r, int g, int b, int a)
{
    FrameSurface(frame).DrawRect(x, y, w, h, r, g, b, a);
}

// DrawZoom calls this with sides of factor - 1 at steps of factor: a factor of 8 gives 7-pixel
// blocks 8 apart.
void Renderer::FillRect(int x, int y, int w, int h, int r, int g, int b, int a)
{
    FrameSurface(frame).FillRect(x, y, w, h, r, g, b, a);
}

// DrawSigns clears a label's box before its outline and text, since clearing later would erase
// them.
void Renderer::ClearRect(int x, int y, int w, int h)
{
    FrameSurface(frame).ClearRect(x, y, w, h);
}

void Renderer::DrawEllipse(int x, int y, int rx, int ry, int r, int g, int b, int a)
{
    FrameSurface(frame).DrawEllipse(x, y, rx, ry, r, g, b, a);
}

void Renderer::FillEllipse(int x, int y, int rx, int ry, int r, int g, int b, int a)
{
    FrameSurface(frame).FillEllipse(x, y, rx, ry, r, g, b, a);
}

void Renderer::ContrastLine(int x1, int y1, int x2, int y2)
{
    FrameSurface(frame).ContrastLine(x1, y1, x2, y2);
}

void Renderer::ContrastDottedRect(int x, int y, int w, int h)
{
    FrameSurface(frame).ContrastDottedRect(x, y, w, h);
}

void Renderer::ContrastBitmap(const unsigned char *mask, int x, int y, int w, int h)
{
    FrameSurface(frame).ContrastBitmap(mask, x, y, w, h);
}

// The bare pointer carries no size, so w and h must describe the array it points to.
void Renderer::DrawImage(const Pixel *pixels, int x, int y, int w, int h, int a)
{
    FrameSurface(frame).DrawImage(pixels, x, y, w, h, a);
}

void Renderer::DrawImage(const ImageBuffer *image, int x, int y, int a)
{
    FrameSurface(frame).DrawImage(image, x, y, a);
}
