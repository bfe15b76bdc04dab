#pragma once

#include "simulation/Element.h"

class Element_PCLN : public Element
{
public:
    Element_PCLN();
};
