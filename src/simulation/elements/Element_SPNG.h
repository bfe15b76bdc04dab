/*
 * Declares the SPNG element, which adds only a constructor to Element.
 */
#pragma once

#include "simulation/Element.h"

class Element_SPNG : public Element
{
public:
    Element_SPNG();
};
