#pragma once

#include "simulation/Element.h"

class Element_NONE : public Element
{
public:
    Element_NONE();

    // The eraser's menu icon: a red cross on black, width by height; the caller owns it.
    static ImageBuffer *MakeIcon(int width, int height);
};
