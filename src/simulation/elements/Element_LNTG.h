/*
 * Declares the liquid nitrogen element, whose constructor supplies its settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_LNTG : public Element
{
public:
    Element_LNTG();
};
