#pragma once

#include "simulation/Element.h"

class Element_STKM2 : public Element
{
public:
    Element_STKM2();
};
