/*
 * Declares the glass element, an Element configured by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_GLAS : public Element
{
public:
    Element_GLAS();
};
