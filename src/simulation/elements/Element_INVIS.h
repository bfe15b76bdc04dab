#pragma once

#include "simulation/Element.h"

class Element_INVIS : public Element
{
public:
    Element_INVIS();
};
