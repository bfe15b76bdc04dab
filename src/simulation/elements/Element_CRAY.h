#pragma once

#include "simulation/Element.h"

class Element_CRAY : public Element
{
public:
    Element_CRAY();
};
