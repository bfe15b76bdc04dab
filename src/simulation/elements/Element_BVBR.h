/*
 * Declares the broken vibranium element, which adds nothing beyond its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_BVBR : public Element
{
public:
    Element_BVBR();
};
