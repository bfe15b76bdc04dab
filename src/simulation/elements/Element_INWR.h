/*
 * Declares the wire element, which adds only a constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_INWR : public Element
{
public:
    Element_INWR();
};
