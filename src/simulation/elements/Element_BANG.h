#pragma once

#include "simulation/Element.h"

class Element_BANG : public Element
{
public:
    Element_BANG();
};
