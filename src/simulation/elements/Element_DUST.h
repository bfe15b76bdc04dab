/*
 * Declares the dust element, which needs only a constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_DUST : public Element
{
public:
    Element_DUST();
};
