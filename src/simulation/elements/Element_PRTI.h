#pragma once

#include "simulation/Element.h"

class Element_PRTI : public Element
{
public:
    Element_PRTI();
};
