/*
 * Declares the gunpowder element, which adds only a constructor to Element.
 */
#pragma once

#include "simulation/Element.h"

class Element_GUNP : public Element
{
public:
    Element_GUNP();
};
