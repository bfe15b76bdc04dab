/*
 * Declares the solid phase of the virus.
 */
#pragma once

#include "simulation/Element.h"

class Element_VRSS : public Element
{
public:
    Element_VRSS();
};
