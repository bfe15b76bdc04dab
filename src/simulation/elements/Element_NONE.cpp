/*
 * Sets up the empty type 0x000000 in colour, offered in the menu as an eraser, and draws the
 * picture for its button. The constructor hands MakeIcon over as a function pointer.
 */
#include "simulation/elements/Element_NONE.h"

#include "graphics/ImageBuffer.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_NONE::Element_NONE()
{
    Identifier = "DEFAULT_PT_NONE";
    Name = "";
    Colour = 0x000000;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Erases particles.";
    Properties = 0;

    IconGenerator = &Element_NONE::MakeIcon;
}

ImageBuffer *Element_NONE::MakeIcon(int width, int height)
{
    auto *icon = new ImageBuffer(width, height);
    const auto put = [icon](int x, int y)
    {
        // Pixels outside the icon are dropped, so a low icon clips the cross instead of writing
        // past the buffer.
        if (x >= 0 && x < icon->Width && y >= 0 && y < icon->Height)
            icon->Buffer[y * icon->Width + x] = 0xFE0000;
    };
    // Two diagonals two pixels wide, drawn from the top row down; narrow icons get fewer rows.
    for (int k = 17; k > 20 - (width - 4) / 2; k--)
    {
        // A width of 26 runs k from 17 down to 10, which is rows 3 to 10.
        const int y = 20 - k;
        put(26 - k, y);
        put(27 - k, y);
        put(k - 1, y);
        put(k, y);
    }
    return icon;
}
