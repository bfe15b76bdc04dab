/*
 * Writes the frame straight into the row-major pixel buffer of a new image, rows first and then
 * columns; width and height must be at least 1, because the last row and column are found by
 * subtracting one.
 */
#include "screens/game/ToolIcon.h"

#include "graphics/ImageBuffer.h"

ImageBuffer *FramedToolIcon(int width, int height)
{
    auto *icon = new ImageBuffer(width, height);
    const Pixel border = PixRGB(159, 159, 159);
    for (int x = 0; x < icon->Width; x++)
    {
        icon->Buffer[x] = border;
        icon->Buffer[(icon->Height - 1) * icon->Width + x] = border;
    }
    for (int y = 0; y < icon->Height; y++)
    {
        icon->Buffer[y * icon->Width] = border;
        icon->Buffer[y * icon->Width + icon->Width - 1] = border;
    }
    return icon;
}
