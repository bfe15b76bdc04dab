// Filtered resizing of pixel arrays, until the Lanczos resampler takes this place.
//
// Returning nothing is the defined failure: ImageBuffer::Resize then keeps the image
// and thumbnail callers keep their pixels.
#include "graphics/Canvas.h"

Pixel *Canvas::ResampleImage(const Pixel *, int, int, int, int)
{
    return nullptr;
}
