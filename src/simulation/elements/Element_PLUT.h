/*
 * Declares the element class for PLUT, built by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_PLUT : public Element
{
public:
    Element_PLUT();
};
