#pragma once

#include "simulation/Element.h"

class Element_WIRE : public Element
{
public:
    Element_WIRE();
};
