/*
 * Declares the gas element, which adds only a constructor to Element.
 */
#pragma once

#include "simulation/Element.h"

class Element_GAS : public Element
{
public:
    Element_GAS();
};
