/*
 * Declares the element type whose constructor sets up the STKM spawn point.
 */
#pragma once

#include "simulation/Element.h"

class Element_SPAWN : public Element
{
public:
    Element_SPAWN();
};
