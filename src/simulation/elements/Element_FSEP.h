#pragma once

#include "simulation/Element.h"

class Element_FSEP : public Element
{
public:
    Element_FSEP();
};
