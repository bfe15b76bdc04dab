#pragma once

#include "simulation/Element.h"

class Element_MERC : public Element
{
public:
    Element_MERC();
};
