#pragma once

#include "simulation/Element.h"

class Element_GPMP : public Element
{
public:
    Element_GPMP();
};
