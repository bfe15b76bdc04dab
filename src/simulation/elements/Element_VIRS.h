#pragma once

#include "simulation/Element.h"

class Element_VIRS : public Element
{
public:
    Element_VIRS();
};
