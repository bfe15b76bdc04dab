#pragma once

#include "simulation/Element.h"

class Element_FIRE : public Element
{
public:
    Element_FIRE();
};
