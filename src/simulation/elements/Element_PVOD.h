#pragma once

#include "simulation/Element.h"

class Element_PVOD : public Element
{
public:
    Element_PVOD();
};
