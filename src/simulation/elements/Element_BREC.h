#pragma once

#include "simulation/Element.h"

class Element_BREC : public Element
{
public:
    Element_BREC();
};
