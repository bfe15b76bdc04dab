#pragma once

#include "simulation/Element.h"

class Element_FRME : public Element
{
public:
    Element_FRME();
};
