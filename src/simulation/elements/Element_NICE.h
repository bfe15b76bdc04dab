/*
 * Declares the nitrogen ice element, which adds only a constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_NICE : public Element
{
public:
    Element_NICE();
};
