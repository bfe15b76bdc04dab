#pragma once

#include "simulation/Element.h"

class Element_DEST : public Element
{
public:
    Element_DEST();
};
