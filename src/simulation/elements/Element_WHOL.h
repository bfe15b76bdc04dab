/*
 * Declares the vent element, which consists of its constructor's settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_WHOL : public Element
{
public:
    Element_WHOL();
};
