/*
 * Declares the molten wax element, whose constructor supplies its settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_MWAX : public Element
{
public:
    Element_MWAX();
};
