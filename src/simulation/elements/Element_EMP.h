#pragma once

#include "simulation/Element.h"

class Element_EMP : public Element
{
public:
    Element_EMP();
};
