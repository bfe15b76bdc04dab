#pragma once

#include "simulation/Element.h"

class Element_FOG : public Element
{
public:
    Element_FOG();
};
