/*
 * Adds only a constructor to Element, which fills in its settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_FRAY : public Element
{
public:
    Element_FRAY();
};
