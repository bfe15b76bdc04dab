/*
 * Declares solid wax, which consists of its constructor's settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_WAX : public Element
{
public:
    Element_WAX();
};
