/*
 * Gives BIZRG its own Element type, set up by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_BIZRG : public Element
{
public:
    Element_BIZRG();
};
