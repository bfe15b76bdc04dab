// The per-widget look held by value in every component: texture, alignment, the
// background, text and border colours of the four states, margins, border sides, icon.
#pragma once

#include "common/Colour.h"

class ImageBuffer;

namespace ui
{
class Appearance
{
public:
    enum VerticalAlignment
    {
        AlignTop = 0,
        AlignMiddle = 1,
        AlignBottom = 2
    };
    enum HorizontalAlignment
    {
        AlignLeft = 0,
        AlignCentre = 1,
        AlignRight = 2
    };

    ImageBuffer *Texture = nullptr; // owned; drawn in place of a plain background by some widgets

    int VerticalAlign = AlignMiddle;
    int HorizontalAlign = AlignCentre;

    Colour BackgroundHover = Colour(20, 20, 20, 255);
    Colour BackgroundNormal = Colour(0, 0, 0, 255);
    Colour BackgroundActive = Colour(255, 255, 255, 255);
    Colour BackgroundDisabled = Colour(10, 10, 10, 255);

    Colour TextHover = Colour(255, 255, 255, 255);
    Colour TextNormal = Colour(255, 255, 255, 255);
    Colour TextActive = Colour(0, 0, 0, 255);
    Colour TextDisabled = Colour(100, 100, 100, 255);

    Colour BorderHover = Colour(255, 255, 255, 255);
    Colour BorderNormal = Colour(200, 200, 200, 255);
    Colour BorderActive = Colour(235, 235, 235, 255);
    // The favourite indicator of the game screen's tool buttons, which set it before use.
    Colour FavouriteColour = Colour(255, 255, 0, 255);
    Colour BorderDisabled = Colour(100, 100, 100, 255);

    int MarginTop = 1;
    int MarginRight = 4;
    int MarginBottom = 1;
    int MarginLeft = 4;

    int BorderSideTop = 1;
    int BorderSideRight = 1;
    int BorderSideBottom = 1;
    int BorderSideLeft = 1;

    int Icon = 0; // Canvas::DrawIcon number; 0 none

    Appearance() = default;
    // Copies carry their own copy of the texture.
    Appearance(const Appearance &other);
    Appearance &operator=(const Appearance &other);
    ~Appearance();

    ImageBuffer *GetTexture() const { return Texture; }
    // Deletes the old texture and keeps a copy of the image; null clears it.
    void SetTexture(const ImageBuffer *image);
};
} // namespace ui
