/*
 * Declares the cold explosive element, registered through its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_C5 : public Element
{
public:
    Element_C5();
};
