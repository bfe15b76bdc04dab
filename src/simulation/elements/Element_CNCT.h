/*
 * Concrete element type, configured by the values its constructor sets.
 */
#pragma once

#include "simulation/Element.h"

class Element_CNCT : public Element
{
public:
    Element_CNCT();
};
