/*
 * Composes the backdrop of the local save window from plain shapes and hands out its raw bytes,
 * painting it on the first request and reusing it afterwards.
 */
#include "screens/localsave/SaveToComputerPicture.h"

#include "graphics/ByteImage.h"

namespace
{
ByteImage Build()
{
    ByteImage picture(200, 200);
    // The film strip, its sprocket holes and two frames.
    picture.Paint(ByteImage::Rectangle(20, 8, 180, 78), ui::Colour(60, 60, 70, 230));
    for (int hole = 0; hole < 11; hole++)
    {
        // Holes are 8 wide and start every 14 pixels from 26; the eleventh spans 166 to 174,
        // leaving the same 6 pixel margin as on the left of the strip.
        const float left = 26 + 14.0f * float(hole);
        picture.Paint(ByteImage::Rectangle(left, 12, left + 8, 20), ui::Colour(230, 230, 230, 200));
        picture.Paint(ByteImage::Rectangle(left, 66, left + 8, 74), ui::Colour(230, 230, 230, 200));
    }
    picture.Paint(ByteImage::Rectangle(40, 26, 95, 60), ui::Colour(90, 140, 255, 220));
    picture.Paint(ByteImage::Rectangle(105, 26, 160, 60), ui::Colour(90, 140, 255, 220));
    // The arrow.
    picture.Paint(ByteImage::Rectangle(88, 84, 112, 128), ui::Colour(60, 200, 80, 240));
    picture.Paint(ByteImage::Triangle(66, 126, 134, 126, 100, 162), ui::Colour(60, 200, 80, 240));
    // The disc it points into.
    picture.Paint(ByteImage::Ellipse(100, 176, 70, 20), ui::Colour(150, 150, 160, 220));
    picture.Paint(ByteImage::Ellipse(100, 176, 24, 7), ui::Colour(70, 70, 80, 230));
    return picture;
}
} // namespace

const unsigned char *SaveToComputerPicture()
{
    // The static keeps the bytes alive after the return, so callers may hold the pointer but must
    // not free it.
    static const ByteImage picture = Build();
    return picture.Data();
}
