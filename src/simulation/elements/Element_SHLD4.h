/*
 * Declares the element type whose constructor fills in shield level four.
 */
#pragma once

#include "simulation/Element.h"

class Element_SHLD4 : public Element
{
public:
    Element_SHLD4();
};
