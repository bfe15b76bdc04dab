#pragma once

#include "simulation/Element.h"

class Element_HEAC : public Element
{
public:
    Element_HEAC();
};
