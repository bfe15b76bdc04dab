/*
 * Declares an element described wholly by its constructor's property values.
 */
#pragma once

#include "simulation/Element.h"

class Element_INSL : public Element
{
public:
    Element_INSL();
};
