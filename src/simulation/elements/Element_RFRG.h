#pragma once

#include "simulation/Element.h"

class Element_RFRG : public Element
{
public:
    Element_RFRG();
};
