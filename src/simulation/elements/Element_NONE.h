#pragma once

#include "simulation/Element.h"

class Element_NONE : public Element
{
public:
    Element_NONE();

    // The eraser's menu icon: a red cross on black, width by height; the caller owns it.
    // Defined together with the image buffer; until then the record keeps no icon maker.
    static ImageBuffer *MakeIcon(int width, int height);
};
