#pragma once

#include "simulation/Element.h"

class Element_SNOW : public Element
{
public:
    Element_SNOW();
};
