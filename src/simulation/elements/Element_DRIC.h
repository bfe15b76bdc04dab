/*
 * Declares the dry ice element, which needs only a constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_DRIC : public Element
{
public:
    Element_DRIC();
};
