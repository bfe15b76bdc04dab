/*
 * Declares the N-type silicon element, which adds only a constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_NSCN : public Element
{
public:
    Element_NSCN();
};
