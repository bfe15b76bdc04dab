/*
 * Declares a liquid element whose constructor fills in the settings of Element.
 */
#pragma once

#include "simulation/Element.h"

class Element_PSTE : public Element
{
public:
    Element_PSTE();
};
