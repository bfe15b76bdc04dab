#pragma once

#include "simulation/Element.h"

class Element_TSNS : public Element
{
public:
    Element_TSNS();
};
