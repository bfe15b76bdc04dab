/*
 * Declares the exit portal element, whose constructor fills in the settings of Element.
 */
#pragma once

#include "simulation/Element.h"

class Element_PRTO : public Element
{
public:
    Element_PRTO();
};
