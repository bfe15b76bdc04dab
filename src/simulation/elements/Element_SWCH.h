#pragma once

#include "simulation/Element.h"

class Element_SWCH : public Element
{
public:
    Element_SWCH();
};
