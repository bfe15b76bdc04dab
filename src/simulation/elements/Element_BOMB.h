/*
 * Gives BOMB its own Element type, set up by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_BOMB : public Element
{
public:
    Element_BOMB();
};
