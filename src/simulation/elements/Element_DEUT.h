/*
 * Heavy water element type; the constructor sets its starting values.
 */
#pragma once

#include "simulation/Element.h"

class Element_DEUT : public Element
{
public:
    Element_DEUT();
};
