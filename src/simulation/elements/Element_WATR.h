#pragma once

#include "simulation/Element.h"

class Element_WATR : public Element
{
public:
    Element_WATR();
};
