/*
 * Paints the upload picture from simple shapes on a 200 by 200 image and hands out its bytes. The
 * image is built on the first request and reused afterwards.
 */
#include "screens/upload/SaveToServerPicture.h"

#include "graphics/ByteImage.h"

namespace
{
// Shapes are painted in order, later ones over earlier ones, so the arrow must follow the cloud
// and the sand and pool must follow the dark background.
ByteImage Build()
{
    ByteImage picture(200, 200);
    // The cloud.
    const ui::Colour cloud(220, 230, 255, 220);
    picture.Paint(ByteImage::Ellipse(62, 78, 30, 30), cloud);
    picture.Paint(ByteImage::Ellipse(100, 58, 40, 40), cloud);
    picture.Paint(ByteImage::Ellipse(140, 80, 28, 28), cloud);
    // Fills the gap under the circles and gives the cloud a flat base: the outer circles reach
    // down to 78 + 30 and 80 + 28, both 108, the same as this rectangle.
    picture.Paint(ByteImage::Rectangle(62, 78, 140, 108), cloud);
    // The arrow going up into it.
    const ui::Colour arrow(80, 120, 255, 240);
    picture.Paint(ByteImage::Rectangle(92, 60, 108, 118), arrow);
    // The tip is at x 100, the middle of both the base (76 to 124) and the shaft (92 to 108).
    picture.Paint(ByteImage::Triangle(76, 62, 124, 62, 100, 34), arrow);
    // The save: a framed picture of a sand heap beside a pool.
    picture.Paint(ByteImage::Rectangle(55, 128, 145, 192), ui::Colour(180, 180, 180, 230));
    // Two pixels smaller on each side than the grey rectangle beneath, which leaves the frame.
    picture.Paint(ByteImage::Rectangle(57, 130, 143, 190), ui::Colour(20, 20, 40, 230));
    picture.Paint(ByteImage::Triangle(62, 190, 100, 190, 81, 160), ui::Colour(230, 200, 120, 255));
    picture.Paint(ByteImage::Rectangle(110, 175, 143, 190), ui::Colour(40, 80, 240, 240));
    return picture;
}
} // namespace

const unsigned char *SaveToServerPicture()
{
    // The static keeps the image alive until the program ends, so the returned pointer stays valid
    // and the caller must not free it.
    static const ByteImage picture = Build();
    return picture.Data();
}
