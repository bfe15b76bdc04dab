#pragma once

#include "simulation/Element.h"

class Element_FIGH : public Element
{
public:
    Element_FIGH();
};
