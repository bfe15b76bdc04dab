/*
 * Declares the LOVE element, whose constructor supplies its settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_LOVE : public Element
{
public:
    Element_LOVE();
};
