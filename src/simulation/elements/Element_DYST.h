/*
 * Declares the dead yeast element, which needs only a constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_DYST : public Element
{
public:
    Element_DYST();
};
