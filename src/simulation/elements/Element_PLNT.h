/*
 * Declares the element class for PLNT on the common Element base.
 */
#pragma once

#include "simulation/Element.h"

class Element_PLNT : public Element
{
public:
    Element_PLNT();
};
