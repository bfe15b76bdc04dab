/*
 * Declares an element class whose constructor is its only addition.
 */
#pragma once

#include "simulation/Element.h"

class Element_146 : public Element
{
public:
    Element_146();
};
