#pragma once

#include "simulation/Element.h"

class Element_YEST : public Element
{
public:
    Element_YEST();
};
