/*
 * Makes Appearance copyable by value although it owns its texture: copies duplicate the image, and
 * replacing or destroying one deletes the old image. The copy constructor goes through the
 * assignment, so a new field has to be added to that one list.
 */
#include "ui/Appearance.h"

#include "graphics/ImageBuffer.h"

namespace ui
{
// Running the default constructor first leaves Texture null, so the assignment has a valid pointer
// to delete.
Appearance::Appearance(const Appearance &other) : Appearance()
{
    *this = other;
}

Appearance &Appearance::operator=(const Appearance &other)
{
    if (this == &other)
        return *this;
    ImageBuffer *ownTexture = Texture;
    // Copied before any field changes, so an exception here leaves this object as it was.
    ImageBuffer *copy = other.Texture ? new ImageBuffer(*other.Texture) : nullptr;
    // Member-wise copy of every plain field, then the texture pointer made our own.
    VerticalAlign = other.VerticalAlign;
    HorizontalAlign = other.HorizontalAlign;
    BackgroundHover = other.BackgroundHover;
    BackgroundNormal = other.BackgroundNormal;
    BackgroundActive = other.BackgroundActive;
    BackgroundDisabled = other.BackgroundDisabled;
    TextHover = other.TextHover;
    TextNormal = other.TextNormal;
    TextActive = other.TextActive;
    TextDisabled = other.TextDisabled;
    BorderHover = other.BorderHover;
    BorderNormal = other.BorderNormal;
    BorderActive = other.BorderActive;
    FavouriteColour = other.FavouriteColour;
    BorderDisabled = other.BorderDisabled;
    MarginTop = other.MarginTop;
    MarginRight = other.MarginRight;
    MarginBottom = other.MarginBottom;
    MarginLeft = other.MarginLeft;
    BorderSideTop = other.BorderSideTop;
    BorderSideRight = other.BorderSideRight;
    BorderSideBottom = other.BorderSideBottom;
    BorderSideLeft = other.BorderSideLeft;
    Icon = other.Icon;
    Texture = copy;
    delete ownTexture;
    return *this;
}

Appearance::~Appearance()
{
    delete Texture;
}

void Appearance::SetTexture(const ImageBuffer *image)
{
    // Copied before the delete, so the current texture itself may be passed in.
    ImageBuffer *copy = image ? new ImageBuffer(*image) : nullptr;
    delete Texture;
    Texture = copy;
}
} // namespace ui
