/*
 * Declares the element type whose constructor sets up smoke.
 */
#pragma once

#include "simulation/Element.h"

class Element_SMKE : public Element
{
public:
    Element_SMKE();
};
