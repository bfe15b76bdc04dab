/*
 * Declares an element with just a constructor, its update being RFRG's.
 */
#pragma once

#include "simulation/Element.h"

class Element_RFGL : public Element
{
public:
    Element_RFGL();
};
