#pragma once

#include "simulation/Element.h"

class Element_NBLE : public Element
{
public:
    Element_NBLE();
};
