#pragma once

#include "simulation/Element.h"

class Element_NEUT : public Element
{
public:
    Element_NEUT();
};
