/*
 * Declares the ember element, set up by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_EMBR : public Element
{
public:
    Element_EMBR();
};
