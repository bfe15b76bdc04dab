/*
 * Gives BCOL its own Element type, set up by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_BCOL : public Element
{
public:
    Element_BCOL();
};
