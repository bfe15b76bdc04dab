#pragma once

#include "simulation/Element.h"

class Element_BMTL : public Element
{
public:
    Element_BMTL();
};
