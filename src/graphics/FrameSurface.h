// Drawing primitives over a pixel array of the window frame's size (1617 × 940,
// stride 1617) that the surface does not own.
//
// `Canvas` is the surface over its own frame; the `Renderer` can draw into any array of
// that size (its warp frame) through a FrameSurface over it. Drawing never fails: blended
// and added primitives clip to the frame pixel by pixel, the contrast primitives to
// the 1600 × 900 simulation area. Colour components and alpha are 0..255.
//
// A surface may be limited to a band of rows (the part of a frame one drawing thread
// owns): every primitive then also leaves the rows outside the band untouched.
#pragma once

#include <string>

#include "common/WindowSizes.h"
#include "graphics/Pixel.h"

class ImageBuffer;

class FrameSurface
{
public:
    explicit FrameSurface(Pixel *target = nullptr) : frame(target) {}
    // Drawing only into rows top..bottom − 1.
    FrameSurface(Pixel *target, int top, int bottom) : frame(target), rowTop(top), rowBottom(bottom) {}

    // The array every primitive draws into; a panel points it at its own buffer of the
    // frame's size while its children draw.
    Pixel *GetFrame() const { return frame; }
    void SetFrame(Pixel *target) { frame = target; }

    // Every pixel of the target (of its band) becomes 0.
    void Clear();

    void BlendPixel(int x, int y, int r, int g, int b, int a);
    void AddPixel(int x, int y, int r, int g, int b, int a);

    // Both end points drawn; walks the longer axis.
    void DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a);
    // Outline: rows y and y+h−1 over columns x..x+w−1, then the sides between.
    void DrawRect(int x, int y, int w, int h, int r, int g, int b, int a);
    // Columns x..x+w−1, rows y..y+h−1; nothing when w or h is 0 or less.
    void FillRect(int x, int y, int w, int h, int r, int g, int b, int a);
    // Blackens columns x+1..x+w−1, rows y+1..y+h−1 (the inside and the right and
    // bottom lines of the outline with the same arguments).
    void ClearRect(int x, int y, int w, int h);
    void DrawEllipse(int x, int y, int rx, int ry, int r, int g, int b, int a);
    void FillEllipse(int x, int y, int rx, int ry, int r, int g, int b, int a);

    // A w × h array with its top-left at (x, y): copied as is at a ≥ 255, else each
    // pixel blended with its own colour. An image reaching past the right edge is not
    // drawn at all; rows below the bottom and parts left of or above the frame are cut.
    void DrawImage(const Pixel *pixels, int x, int y, int w, int h, int a);
    void DrawImage(const ImageBuffer *image, int x, int y, int a);
    // A byte image (width byte, height byte, then red, green, blue, alpha quadruples),
    // each pixel added at alpha (int)(factor · its alpha).
    void DrawRGBAImage(const unsigned char *data, int x, int y, float factor);

    // Contrast rule: a pixel with 2·red + 3·green + blue above 511 becomes 0x404040,
    // any other 0xC0C0C0. Clipped to the simulation area.
    void ContrastLine(int x1, int y1, int x2, int y2);
    void ContrastDottedRect(int x, int y, int w, int h);
    // The contrast rule wherever the w × h mask has a non-zero byte.
    void ContrastBitmap(const unsigned char *mask, int x, int y, int w, int h);

    // Glyph stampers (cell top-left at x, y; alpha a·coverage/3); return x plus the
    // glyph's advance width.
    int DrawChar(int x, int y, unsigned char code, int r, int g, int b, int a);
    int AddChar(int x, int y, unsigned char code, int r, int g, int b, int a);

    // Draws a text with its escapes; returns x (0 for an empty text, which draws nothing).
    int DrawText(int x, int y, const char *text, int r, int g, int b, int a);
    int DrawText(int x, int y, const std::string &text, int r, int g, int b, int a);
    // Four black shadows at alpha 120 on the diagonals, then the text itself.
    int DrawTextOutlined(int x, int y, const std::string &text, int r, int g, int b, int a);

    // An interface icon (the Icon numbers) as one to three coloured glyphs; inverted
    // gives the colouring for light backgrounds.
    void DrawIcon(int x, int y, int icon, int a = 255, bool inverted = false);

protected:
    Pixel *frame;

private:
    int rowTop = 0, rowBottom = WINDOWH;

    bool InFrame(int x, int y) const { return x >= 0 && x < WINDOWW && y >= rowTop && y < rowBottom; }
    void ContrastPixel(int x, int y);
};
