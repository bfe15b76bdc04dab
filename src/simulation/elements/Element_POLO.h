/*
 * Declares the element class for POLO, built by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_POLO : public Element
{
public:
    Element_POLO();
};
