/*
 * Declares the oil element, which adds only a constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_OIL : public Element
{
public:
    Element_OIL();
};
