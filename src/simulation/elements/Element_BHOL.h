/*
 * Gives BHOL its own Element type, set up by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_BHOL : public Element
{
public:
    Element_BHOL();
};
