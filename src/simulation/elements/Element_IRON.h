/*
 * Declares the iron element, whose constructor fills in its properties.
 */
#pragma once

#include "simulation/Element.h"

class Element_IRON : public Element
{
public:
    Element_IRON();
};
