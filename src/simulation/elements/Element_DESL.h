/*
 * Diesel element type; the constructor sets its starting values.
 */
#pragma once

#include "simulation/Element.h"

class Element_DESL : public Element
{
public:
    Element_DESL();
};
