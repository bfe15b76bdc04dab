/*
 * Declares a constructor-only element; the values it sets are its behaviour.
 */
#pragma once

#include "simulation/Element.h"

class Element_PSTS : public Element
{
public:
    Element_PSTS();
};
