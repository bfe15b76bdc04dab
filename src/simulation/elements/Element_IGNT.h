#pragma once

#include "simulation/Element.h"

class Element_IGNT : public Element
{
public:
    Element_IGNT();
};
