/*
 * Declares the ice element, whose constructor fills in inherited Element fields.
 */
#pragma once

#include "simulation/Element.h"

class Element_ICEI : public Element
{
public:
    Element_ICEI();
};
