// A small owned picture that a local save record can carry: two integer keys and a
// row-major array of width × height pixels (or none).
#pragma once

#include "common/Point.h"
#include "graphics/Pixel.h"

class Thumbnail
{
public:
    int id;
    int date;
    Pixel *data; // owned; null when the record holds no pixels
    int width;
    int height;

    // Copies width × height pixels when given.
    Thumbnail(int id, int date, const Pixel *pixels, int width, int height);
    Thumbnail(const Thumbnail &other);
    Thumbnail &operator=(const Thumbnail &) = delete;
    ~Thumbnail();

    // Shrinks the picture to fit inside the bounds, keeping its aspect ratio; a bound of
    // −1 leaves that side free. It never enlarges; with both bounds −1 nothing changes.
    void Resize(int maxWidth, int maxHeight);
    void Resize(ui::Point maxSize) { Resize(maxSize.X, maxSize.Y); }
};
