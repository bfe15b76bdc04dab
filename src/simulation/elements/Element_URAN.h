#pragma once

#include "simulation/Element.h"

class Element_URAN : public Element
{
public:
    Element_URAN();
};
