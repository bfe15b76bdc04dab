#pragma once

#include "simulation/Element.h"

class Element_PUMP : public Element
{
public:
    Element_PUMP();
};
