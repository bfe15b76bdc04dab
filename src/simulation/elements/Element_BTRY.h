#pragma once

#include "simulation/Element.h"

class Element_BTRY : public Element
{
public:
    Element_BTRY();
};
