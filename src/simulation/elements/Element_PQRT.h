/*
 * Declares a powder element whose constructor fills in the settings of Element.
 */
#pragma once

#include "simulation/Element.h"

class Element_PQRT : public Element
{
public:
    Element_PQRT();
};
