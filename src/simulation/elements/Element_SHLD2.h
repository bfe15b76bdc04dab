/*
 * Declares the element type whose constructor fills in shield level two.
 */
#pragma once

#include "simulation/Element.h"

class Element_SHLD2 : public Element
{
public:
    Element_SHLD2();
};
