/*
 * Declares the element type whose constructor sets up the STK2 spawn point.
 */
#pragma once

#include "simulation/Element.h"

class Element_SPAWN2 : public Element
{
public:
    Element_SPAWN2();
};
