/*
 * Declares the element type whose constructor sets up the singularity.
 */
#pragma once

#include "simulation/Element.h"

class Element_SING : public Element
{
public:
    Element_SING();
};
