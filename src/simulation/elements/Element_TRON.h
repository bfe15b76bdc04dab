#pragma once

#include "simulation/Element.h"

class Element_TRON : public Element
{
public:
    Element_TRON();
};
