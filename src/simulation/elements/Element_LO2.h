/*
 * Declares the liquid oxygen element, whose constructor supplies its settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_LO2 : public Element
{
public:
    Element_LO2();
};
