/*
 * Declares an element with just a constructor, its update being NTCT's.
 */
#pragma once

#include "simulation/Element.h"

class Element_PTCT : public Element
{
public:
    Element_PTCT();
};
