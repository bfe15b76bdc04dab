#pragma once

#include "simulation/Element.h"

class Element_WARP : public Element
{
public:
    Element_WARP();
};
