#pragma once

#include "simulation/Element.h"

class Element_LSNS : public Element
{
public:
    Element_LSNS();
};
