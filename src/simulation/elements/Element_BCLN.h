/*
 * Gives BCLN its own Element type, set up by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_BCLN : public Element
{
public:
    Element_BCLN();
};
